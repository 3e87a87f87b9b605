/*
 * Tests FileSystem, which opens files by name inside one folder, reads them item by item, and
 * writes or replaces them. A test builds a TempFolder with known contents, roots a FileSystem at
 * it, and checks each call's err code and the values read. Afterwards it checks the folder
 * listing, showing that failures leave files as they were. Reading goes through one open channel:
 * open_read or open_bytes, then read_int, read_string or read_line until eof, then close.
 * write_atomic and remove work by name without that channel.
 */
#include "screen/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <string>
#include <vector>

#include "screen/errors.h"
#include "tests/support/temp_folder.h"

namespace screen {
namespace {

// An item as the test expects it back: a value, or the error that ends reading.
struct IntCase {
    std::string name;
    std::string content;
    std::vector<int> values;  // read in turn, each must succeed
};

TEST(FileSystemTest, IntegerItems) {
    // Items may be split by commas, line ends or both, with blanks and a sign allowed. The
    // smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
    // int.
    const std::vector<IntCase> cases = {
        {"header with CR LF", "1,200,5,9\r\n", {1, 200, 5, 9}},
        {"blanks around items", "  12 , -3,+4 \r\n 7", {12, -3, 4, 7}},
        {"one item a line, LF only", "5\n6\n", {5, 6}},
        {"last item at end of file", "42", {42}},
        {"empty lines before an item", "\r\n\r\n8,", {8}},
        {"largest values", "2147483647,-2147483648\r\n", {2147483647, -2147483647 - 1}},
    };
    for (const IntCase& c : cases) {
        TempFolder dir;
        dir.put("T.DAT", c.content);
        FileSystem fs(dir.str());
        ASSERT_EQ(fs.open_read("T.DAT"), err::kOk) << c.name;
        for (int expected : c.values) {
            int value = -99;
            ASSERT_EQ(fs.read_int(value), err::kOk) << c.name;
            EXPECT_EQ(value, expected) << c.name;
        }
        // After the listed values, one more read must report kInputPastEnd, leave the -99 marker
        // untouched and find eof true.
        int value = -99;
        EXPECT_EQ(fs.read_int(value), err::kInputPastEnd) << c.name << ": past the last item";
        EXPECT_EQ(value, -99) << c.name;
        EXPECT_TRUE(fs.eof()) << c.name;
    }
}

TEST(FileSystemTest, MalformedIntegerItemsFail) {
    // Each of these fails at the first read with kInputPastEnd. They cover: no digits, a lone
    // sign, letters or a blank inside the number, a quoted number, a value beyond the int range,
    // and a line of blanks only.
    const std::vector<std::string> contents = {
        "", "abc", "-", "+,", "12x,", "1 2,", "\"5\"", "99999999999,", "   \r\n",
    };
    for (const std::string& content : contents) {
        TempFolder dir;
        dir.put("T.DAT", content);
        FileSystem fs(dir.str());
        ASSERT_EQ(fs.open_read("T.DAT"), err::kOk);
        int value = -99;
        EXPECT_EQ(fs.read_int(value), err::kInputPastEnd) << "content: " << content;
        EXPECT_EQ(value, -99) << "content: " << content;
    }
}

struct StringCase {
    std::string name;
    std::string content;
    std::vector<std::string> values;  // read in turn, then the next read fails with 62
};

TEST(FileSystemTest, StringItems) {
    // Builds 140 characters that cycle through the codes: row 0 gives 1, row 20 gives 21, and row
    // 21 wraps back to 1.
    const std::string every_cell_code = [] {
        std::string s;
        for (int row = 0; row < 140; ++row) s.push_back(char(1 + row % 21));  // codes 1..21
        return s;
    }();
    // Quotes delimit an item, so commas, blanks and line ends between them are kept. An item of
    // exactly kMaxItem characters is still accepted.
    const std::vector<StringCase> cases = {
        {"records with CR LF", "\"abc\"\r\n\"de\"\r\n", {"abc", "de"}},
        {"records with LF", "\"abc\"\n\"de\"\n", {"abc", "de"}},
        {"last record without line end", "\"abc\"", {"abc"}},
        {"comma and blanks inside the quotes", "\" a,b \"\r\n", {" a,b "}},
        {"empty item", "\"\"\r\n\"x\"\r\n", {"", "x"}},
        {"line ends inside the quotes are cells", "\"x\r\ny\"\r\n", {"x\r\ny"}},
        {"a full-grid record holds every cell code",
         "\"" + every_cell_code + "\"\r\n",
         {every_cell_code}},
        {"blank lines before a record", " \r\n\r\n\"z\"\r\n", {"z"}},
        {"longest item",
         "\"" + std::string(FileSystem::kMaxItem, 'a') + "\"\r\n",
         {std::string(FileSystem::kMaxItem, 'a')}},
    };
    for (const StringCase& c : cases) {
        TempFolder dir;
        dir.put("T.PAT", c.content);
        FileSystem fs(dir.str());
        ASSERT_EQ(fs.open_read("T.PAT"), err::kOk) << c.name;
        for (const std::string& expected : c.values) {
            std::string value;
            ASSERT_EQ(fs.read_string(value), err::kOk) << c.name;
            EXPECT_EQ(value, expected) << c.name;
        }
        EXPECT_TRUE(fs.eof()) << c.name << ": the line end after the last item is used up";
        // The failing read must not touch the string it was given.
        std::string value = "kept";
        EXPECT_EQ(fs.read_string(value), err::kInputPastEnd) << c.name;
        EXPECT_EQ(value, "kept") << c.name;
    }
}

TEST(FileSystemTest, MalformedStringItemsFail) {
    // Each fails at the first read and leaves the string as it was. This includes an item just one
    // character over kMaxItem.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"end of file", ""},
        {"no opening quote", "abc\"\r\n"},
        {"no closing quote", "\"abc\r\n"},
        {"overlong item", "\"" + std::string(FileSystem::kMaxItem + 1, 'a') + "\"\r\n"},
    };
    for (const auto& [name, content] : cases) {
        TempFolder dir;
        dir.put("T.PAT", content);
        FileSystem fs(dir.str());
        ASSERT_EQ(fs.open_read("T.PAT"), err::kOk) << name;
        std::string value = "kept";
        EXPECT_EQ(fs.read_string(value), err::kInputPastEnd) << name;
        EXPECT_EQ(value, "kept") << name;
    }
}

// The header's four numbers are read first. With rows 5 to 6, two quoted records follow, one for
// each row, and the file is then at its end.
TEST(FileSystemTest, RunLengthFileReadsHeaderThenRecords) {
    TempFolder dir;
    dir.put("ROSE.PAT", "7,8,5,6\r\n\"%9%)\"\r\n\"&8\"\r\n");
    FileSystem fs(dir.str());
    ASSERT_EQ(fs.open_read("ROSE.PAT"), err::kOk);
    int first_col = 0, last_col = 0, first_row = 0, last_row = 0;
    ASSERT_EQ(fs.read_int(first_col), err::kOk);
    ASSERT_EQ(fs.read_int(last_col), err::kOk);
    ASSERT_EQ(fs.read_int(first_row), err::kOk);
    ASSERT_EQ(fs.read_int(last_row), err::kOk);
    EXPECT_EQ(std::vector<int>({first_col, last_col, first_row, last_row}),
              std::vector<int>({7, 8, 5, 6}));
    std::string row5, row6;
    ASSERT_EQ(fs.read_string(row5), err::kOk);
    ASSERT_EQ(fs.read_string(row6), err::kOk);
    EXPECT_EQ(row5, "%9%)");
    EXPECT_EQ(row6, "&8");
    EXPECT_TRUE(fs.eof());
    EXPECT_EQ(fs.close(), err::kOk);
}

TEST(FileSystemTest, LinesDropTheirLineEnds) {
    TempFolder dir;
    dir.put("PATS.DAT", "a b \r\nsecond\n\r\nlast");
    FileSystem fs(dir.str());
    ASSERT_EQ(fs.open_read("PATS.DAT"), err::kOk);
    std::vector<std::string> lines;
    // Reading goes on while eof is false. The final "last" has no line end yet is still returned,
    // and eof turns true right after it.
    while (!fs.eof()) {
        std::string line;
        ASSERT_EQ(fs.read_line(line), err::kOk);
        lines.push_back(line);
    }
    // CR LF and a lone LF are both dropped, while the blank before the CR and the empty line stay.
    EXPECT_EQ(lines, (std::vector<std::string>{"a b ", "second", "", "last"}));
    std::string line = "kept";
    EXPECT_EQ(fs.read_line(line), err::kInputPastEnd);
    EXPECT_EQ(line, "kept");
}

TEST(FileSystemTest, ClosedChannelReadsFail) {
    // Nothing is opened, so every read or write on the channel fails with kBadFileNumber. Even so,
    // eof reports true and close succeeds.
    FileSystem fs(".");
    int number = 0;
    std::string text;
    EXPECT_EQ(fs.read_int(number), err::kBadFileNumber);
    EXPECT_EQ(fs.read_string(text), err::kBadFileNumber);
    EXPECT_EQ(fs.read_line(text), err::kBadFileNumber);
    EXPECT_EQ(fs.write("x"), err::kBadFileNumber);
    EXPECT_TRUE(fs.eof());
    EXPECT_EQ(fs.close(), err::kOk);
}

TEST(FileSystemTest, LengthIsTheFileSizeInBytes) {
    TempFolder dir;
    dir.put("FULL.PAT", std::string(28800, 'x'));
    dir.put("EMPTY.PAT", "");
    FileSystem fs(dir.str());
    ASSERT_EQ(fs.open_read("FULL.PAT"), err::kOk);
    // length reports the size of the open file in bytes. An empty file is at eof as soon as it is
    // opened.
    EXPECT_EQ(fs.length(), 28800);
    ASSERT_EQ(fs.open_read("EMPTY.PAT"), err::kOk);
    EXPECT_EQ(fs.length(), 0);
    EXPECT_TRUE(fs.eof());
}

TEST(FileSystemTest, WrittenFileReadsBack) {
    TempFolder dir;
    FileSystem fs(dir.str());
    ASSERT_EQ(fs.open_write("NEW.PAT"), err::kOk);
    ASSERT_EQ(fs.write("1,2,3,4\r\n"), err::kOk);
    ASSERT_EQ(fs.write("\"%9\"\r\n"), err::kOk);
    // While writing, length counts the bytes written so far: 9 for the header line plus 6 for the
    // record makes 15.
    EXPECT_EQ(fs.length(), 15);
    ASSERT_EQ(fs.close(), err::kOk);
    EXPECT_EQ(dir.get("NEW.PAT"), "1,2,3,4\r\n\"%9\"\r\n");
    // Opening for writing empties the file.
    ASSERT_EQ(fs.open_write("NEW.PAT"), err::kOk);
    ASSERT_EQ(fs.close(), err::kOk);
    EXPECT_EQ(dir.get("NEW.PAT"), "");
}

TEST(FileSystemTest, NamesMatchWithoutRegardToCase) {
    TempFolder dir;
    // Names are matched without regard to case against the files the folder holds.
    dir.put("flower.pat", "lower");
    dir.put("Rose.Pat", "mixed");
    FileSystem fs(dir.str());
    struct Case {
        std::string name;
        std::string content;
    };
    const Case cases[] = {
        {"FLOWER.PAT", "lower"}, {"flower.pat", "lower"}, {"Flower.Pat", "lower"},
        {"ROSE.PAT", "mixed"},   {"rose.pat", "mixed"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(fs.open_read(c.name), err::kOk) << c.name;
        std::string line;
        ASSERT_EQ(fs.read_line(line), err::kOk) << c.name;
        EXPECT_EQ(line, c.content) << c.name;
        EXPECT_EQ(fs.close(), err::kOk);
    }
    // Writing an existing file under another case replaces it instead of adding a second.
    ASSERT_EQ(fs.open_write("FLOWER.PAT"), err::kOk);
    ASSERT_EQ(fs.write("new"), err::kOk);
    ASSERT_EQ(fs.close(), err::kOk);
    // The listing is sorted with uppercase before lowercase. The stored name keeps its own case
    // after the write.
    EXPECT_EQ(dir.listing(), "Rose.Pat flower.pat ");
    EXPECT_EQ(dir.get("flower.pat"), "new");
}

TEST(FileSystemTest, ExactCaseIsPreferredWhenTwoFilesDifferOnlyInCase) {
    TempFolder dir;
    dir.put("rose.pat", "lower");
    dir.put("ROSE.PAT", "upper");
    FileSystem fs(dir.str());
    std::string line;
    // When two names differ only in case, each exact spelling opens its own file.
    ASSERT_EQ(fs.open_read("ROSE.PAT"), err::kOk);
    ASSERT_EQ(fs.read_line(line), err::kOk);
    EXPECT_EQ(line, "upper");
    ASSERT_EQ(fs.open_read("rose.pat"), err::kOk);
    ASSERT_EQ(fs.read_line(line), err::kOk);
    EXPECT_EQ(line, "lower");
}

TEST(FileSystemTest, BadOrMissingNamesFail) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path / "sub");
    dir.put("sub/IN.PAT", "x");
    dir.put("HERE.PAT", "x");
    std::filesystem::create_directory(dir.path / "FOLDER.PAT");
    FileSystem fs(dir.str());
    // Built with an explicit length so the embedded NUL and the byte after it stay part of the
    // name.
    const std::string with_nul("HERE.PAT\0x", 10);
    struct Case {
        std::string name;
        int read_error;
        int write_error;
        int remove_error;
        int atomic_error;
    };
    // The columns give the results of open_read, open_write, remove and write_atomic. A plain
    // missing name can be created, but an empty name, a name with a folder part or a name with a
    // NUL cannot be written. A name that is a folder fails every way with kPathAccess.
    const Case cases[] = {
        {"NONE.PAT", err::kFileNotFound, err::kOk, err::kFileNotFound, err::kOk},
        {"", err::kFileNotFound, err::kPathAccess, err::kFileNotFound, err::kPathAccess},
        {"sub/IN.PAT", err::kFileNotFound, err::kPathAccess, err::kFileNotFound, err::kPathAccess},
        {"../HERE.PAT", err::kFileNotFound, err::kPathAccess, err::kFileNotFound, err::kPathAccess},
        {with_nul, err::kFileNotFound, err::kPathAccess, err::kFileNotFound, err::kPathAccess},
        {"FOLDER.PAT", err::kPathAccess, err::kPathAccess, err::kPathAccess, err::kPathAccess},
    };
    for (const Case& c : cases) {
        // The calls run in this order, so remove of NONE.PAT comes before open_write creates it.
        EXPECT_EQ(fs.open_read(c.name), c.read_error) << c.name;
        // A failed open must leave the channel closed.
        EXPECT_FALSE(fs.is_open() && c.read_error != err::kOk) << c.name;
        EXPECT_EQ(fs.remove(c.name), c.remove_error) << c.name;
        EXPECT_EQ(fs.open_write(c.name), c.write_error) << c.name;
        fs.close();
        EXPECT_EQ(fs.write_atomic(c.name, "x"), c.atomic_error) << c.name;
    }
    // Only NONE.PAT was added; the files reached through the other names are left as they were.
    EXPECT_EQ(dir.listing(), "FOLDER.PAT HERE.PAT NONE.PAT sub ");
    EXPECT_TRUE(dir.has("sub/IN.PAT"));
    EXPECT_EQ(dir.get("HERE.PAT"), "x");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "FOLDER.PAT"));
}

TEST(FileSystemTest, AbsolutePathOpensForReading) {
    TempFolder dir, other;
    other.put("shell", "#!");
    FileSystem fs(dir.str());
    // An absolute path outside the folder is accepted for reading; the file there holds two bytes.
    EXPECT_EQ(fs.open_read(other.at("shell")), err::kOk);
    EXPECT_EQ(fs.length(), 2);
    EXPECT_EQ(fs.open_read(other.at("missing")), err::kFileNotFound);
}

TEST(FileSystemTest, RemoveTouchesOnlyTheNamedFile) {
    TempFolder dir;
    for (const char* name : {"flower.pat", "FLOWER.DAT", "FLOWERS.PAT", "flower", "ROSE.PAT"})
        dir.put(name, "x");
    FileSystem fs(dir.str());
    // Matching ignores case but not the rest of the name: flower.pat goes, while FLOWER.DAT,
    // FLOWERS.PAT and flower stay.
    EXPECT_EQ(fs.remove("FLOWER.PAT"), err::kOk);
    EXPECT_EQ(dir.listing(), "FLOWER.DAT FLOWERS.PAT ROSE.PAT flower ");
    // A second remove finds nothing and changes nothing.
    EXPECT_EQ(fs.remove("FLOWER.PAT"), err::kFileNotFound);
    EXPECT_EQ(dir.listing(), "FLOWER.DAT FLOWERS.PAT ROSE.PAT flower ");
}

TEST(FileSystemTest, WriteAtomicReplacesOrCreates) {
    TempFolder dir;
    dir.put("old.pat", "old content");
    FileSystem fs(dir.str());
    // Replacing matches the existing old.pat and keeps its spelling. A new file takes the spelling
    // given, and empty content is allowed.
    EXPECT_EQ(fs.write_atomic("OLD.PAT", "new content"), err::kOk);
    EXPECT_EQ(fs.write_atomic("NEW.PAT", ""), err::kOk);
    EXPECT_EQ(dir.get("old.pat"), "new content");
    EXPECT_EQ(dir.get("NEW.PAT"), "");
    EXPECT_EQ(dir.listing(), "NEW.PAT old.pat ");
}

TEST(FileSystemTest, WriteAtomicIntoAFolderThatIsAFileFails) {
    TempFolder dir;
    dir.put("notafolder", "data");
    // The FileSystem is rooted at a regular file, so no file can be made under it, and that file
    // keeps its data.
    FileSystem fs(dir.at("notafolder"));
    EXPECT_EQ(fs.write_atomic("A.PAT", "x"), err::kPathAccess);
    EXPECT_EQ(dir.listing(), "notafolder ");
    EXPECT_EQ(dir.get("notafolder"), "data");
}

TEST(FileSystemTest, WriteAtomicOverAFolderFailsAndLeavesNoTemporaryFile) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path / "A.PAT");
    dir.put("A.PAT/inside", "kept");
    FileSystem fs(dir.str());
    // Any error code is accepted here. What matters is that the folder and its content survive and
    // no temporary file is left.
    EXPECT_NE(fs.write_atomic("A.PAT", "x"), err::kOk);
    EXPECT_EQ(dir.listing(), "A.PAT ");
    EXPECT_EQ(dir.get("A.PAT/inside"), "kept");
}

// Holds the process's file size limit low while it lives, so that writes fail.
struct FileSizeLimit {
    // The limit in force before the constructor, put back by the destructor.
    rlimit saved{};
    // The handler for SIGXFSZ before it was set to ignore.
    void (*saved_handler)(int);
    explicit FileSizeLimit(rlim_t bytes) {
        // With the signal ignored, a write past the limit fails with an error instead of ending
        // the test process.
        saved_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit low = saved;
        low.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &low);
    }
    // Undoes the constructor's steps in reverse order.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, saved_handler);
    }
};

TEST(FileSystemTest, FailedWriteAtomicKeepsTheOldFile) {
    TempFolder dir;
    dir.put("KEEP.PAT", "the old pattern");
    FileSystem fs(dir.str());
    int error = 0;
    {
        // The 16-byte limit lasts only for this block, so the checks below run under the usual
        // limit.
        FileSizeLimit limit(16);
        error = fs.write_atomic("KEEP.PAT", std::string(1000, 'n'));
    }
    // 1000 bytes cannot be written under a 16-byte limit, so write_atomic reports kDeviceIo. The
    // old text stays and no temporary file remains.
    EXPECT_EQ(error, err::kDeviceIo);
    EXPECT_EQ(dir.get("KEEP.PAT"), "the old pattern");
    EXPECT_EQ(dir.listing(), "KEEP.PAT ");
}

// Files are opened without waiting on a pipe and written without following a link: a planted
// link or pipe makes the open fail, and whatever lies outside the folder stays as it was.
TEST(FileSystemTest, LinksAndPipesAreNeverFollowedOrWaitedOn) {
    TempFolder dir, outside;
    outside.put("precious", "outside data");
    std::filesystem::create_symlink(outside.at("precious"), dir.path / "LINK.PAT");
    // A named pipe, which open_read and open_write must refuse rather than wait on.
    ASSERT_EQ(::mkfifo(dir.at("PIPE.PAT").c_str(), 0600), 0);
    FileSystem fs(dir.str());
    EXPECT_EQ(fs.open_write("LINK.PAT"), err::kPathAccess);
    EXPECT_EQ(fs.open_write("PIPE.PAT"), err::kPathAccess);
    EXPECT_EQ(fs.open_read("PIPE.PAT"), err::kPathAccess);
    EXPECT_FALSE(fs.is_open());
    EXPECT_EQ(outside.get("precious"), "outside data");
    // Replacing a linked name replaces the link, not the file it points at.
    EXPECT_EQ(fs.write_atomic("LINK.PAT", "new"), err::kOk);
    EXPECT_EQ(outside.get("precious"), "outside data");
    // write_atomic puts a regular file in place of the link.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path / "LINK.PAT"));
    EXPECT_EQ(dir.get("LINK.PAT"), "new");
    EXPECT_EQ(dir.listing(), "LINK.PAT PIPE.PAT ");
}

// A new file gets what the umask allows; a replaced file keeps its own permissions.
TEST(FileSystemTest, NewFilesFollowTheUmask) {
    struct Case {
        mode_t umask;
        mode_t created;
    };
    // In these cases a new file's permissions are 0666 less the umask bits: 077 gives 0600, 022
    // gives 0644 and 027 gives 0640.
    for (const Case c : {Case{077, 0600}, Case{022, 0644}, Case{027, 0640}}) {
        TempFolder dir;
        dir.put("OLD.PAT", "old");
        // None of the umasks would produce 0604, so finding it after the replacement shows the old
        // permissions were kept.
        ASSERT_EQ(::chmod(dir.at("OLD.PAT").c_str(), 0604), 0);
        FileSystem fs(dir.str());
        // The umask is restored before any ASSERT can return from the test, so a failure does not
        // leave it changed for later tests.
        const mode_t saved = ::umask(c.umask);
        const int made = fs.write_atomic("NEW.PAT", "new");
        const int replaced = fs.write_atomic("OLD.PAT", "newer");
        ::umask(saved);
        ASSERT_EQ(made, err::kOk);
        ASSERT_EQ(replaced, err::kOk);
        struct stat st {};
        ASSERT_EQ(::stat(dir.at("NEW.PAT").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.created) << std::oct << c.umask;
        ASSERT_EQ(::stat(dir.at("OLD.PAT").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0604u) << std::oct << c.umask;
        EXPECT_EQ(dir.listing(), "NEW.PAT OLD.PAT ");
    }
}

TEST(FileSystemTest, BytesInMemoryReadAsAFile) {
    TempFolder dir;
    FileSystem fs(dir.str());
    // The in-memory bytes are 5 for the header line and 6 for the record, making 11. The check a *
    // 10 + b gives 12 for the values 1 and 2.
    ASSERT_EQ(fs.open_bytes("1,2\r\n\"ab\"\r\n"), err::kOk);
    EXPECT_EQ(fs.length(), 11);
    int a = 0, b = 0;
    std::string item;
    EXPECT_EQ(fs.read_int(a), err::kOk);
    EXPECT_EQ(fs.read_int(b), err::kOk);
    EXPECT_EQ(fs.read_string(item), err::kOk);
    EXPECT_EQ(a * 10 + b, 12);
    EXPECT_EQ(item, "ab");
    EXPECT_TRUE(fs.eof());
    EXPECT_EQ(fs.close(), err::kOk);
    // Empty bytes open too, with length 0, and the first read is past the end.
    ASSERT_EQ(fs.open_bytes(""), err::kOk);
    EXPECT_EQ(fs.length(), 0);
    EXPECT_EQ(fs.read_int(a), err::kInputPastEnd);
    // Reading from memory creates no file in the folder.
    EXPECT_EQ(dir.listing(), "");
}

}  // namespace
}  // namespace screen
