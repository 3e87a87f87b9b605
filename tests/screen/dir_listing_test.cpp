/*
 * Tests for the DOS-style listing of pattern files in a folder: four heading lines, one line per
 * pattern file sorted by its upper-cased name, then a totals line. lines_of splits the listing
 * into lines without carriage returns, and names_taken picks names out of those lines the way a
 * reader of the listing would, so each test checks both the exact text and what such a reader gets
 * from it. set_modified pins file times so date and time columns can be compared exactly, and
 * pattern_listing is also checked for the map from each shown name to the real file.
 */
#include <gtest/gtest.h>
#include <sys/time.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include <sstream>
#include <string>
#include <vector>

#include "screen/files.h"
#include "tests/support/temp_folder.h"

namespace screen {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Dropping a trailing carriage return lets CRLF lines compare equal to plain strings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The names a reader of the listing takes: four lines skipped, then the first eight
// columns of each line with trailing blanks removed, unless empty or the scratch file.
std::vector<std::string> names_taken(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (std::size_t i = 4; i < lines.size(); ++i) {
        // A line shorter than eight characters is taken whole; an empty line gives an empty name,
        // which is then skipped.
        std::string name = lines[i].substr(0, 8);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        if (!name.empty() && name != "@XXXXXXX") names.push_back(name);
    }
    return names;
}

TEST(DirListingTest, FourHeadingsThenPatternFilesThenTotals) {
    TempFolder dir;
    // Sizes 1234, 5, 0, 1 and 0 make the 1240 bytes the totals line must show for 5 files.
    dir.put("flower.pat", std::string(1234, 'x'));
    dir.put("Rose.Pat", "12345");
    dir.put("@XXXXXXX.PAT", "");
    dir.put("A.PAT", "1");
    dir.put("ABCDEFGH.PAT", "");
    const std::vector<std::string> lines = lines_of(dir_listing(dir.str()));
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " Volume in drive C has no label");
    // rfind from position 0 returning 0 is a prefix test: the heading must start with the drive
    // and folder text.
    EXPECT_EQ(lines[2].rfind(" Directory of C:\\", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "");
    // Names are upper-cased and sorted byte by byte, so '@' comes before the letters and
    // "Rose.Pat" becomes ROSE.
    const std::vector<std::string> expected_heads = {
        "@XXXXXXX PAT ", "A        PAT ", "ABCDEFGH PAT ", "FLOWER   PAT ", "ROSE     PAT ",
    };
    const std::vector<std::string> sizes = {"0", "1", "0", "1234", "5"};
    for (std::size_t i = 0; i < expected_heads.size(); ++i) {
        const std::string& line = lines[4 + i];
        // Name padded to eight columns, a blank, the extension in three columns and a blank make
        // the first 13 characters.
        EXPECT_EQ(line.substr(0, 13), expected_heads[i]) << line;
        std::istringstream rest(line.substr(13));
        std::string size, date, time;
        rest >> size >> date >> time;
        EXPECT_EQ(size, sizes[i]) << line;
        EXPECT_EQ(date.size(), 8u) << line;  // MM-DD-YY
        EXPECT_EQ(date[2], '-') << line;
        EXPECT_EQ(date[5], '-') << line;
        // The time ends in a or p right after the minutes, so ':' is always the fourth character
        // from the end, as in "10:30a".
        EXPECT_EQ(time.find(':'), time.size() - 4) << line;  // H:MMa or HH:MMp
    }
    const std::string& totals = lines[4 + expected_heads.size()];
    // The scratch file counts among the 5 files although names_taken leaves it out.
    EXPECT_EQ(totals.rfind("        5 File(s)", 0), 0u) << totals;
    EXPECT_NE(totals.find(" 1240 bytes"), std::string::npos) << totals;
    for (std::size_t i = 4 + expected_heads.size(); i < lines.size(); ++i)
        EXPECT_EQ(lines[i][0], ' ') << "line after the files: " << lines[i];
    EXPECT_EQ(names_taken(lines), (std::vector<std::string>{"A", "ABCDEFGH", "FLOWER", "ROSE"}));
}

// Sets a file's modification time to a local date and time.
void set_modified(const std::string& path, int year, int month, int day, int hour, int minute) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_isdst = -1;
    // utimes takes the access time and then the modification time; both get the same local time,
    // and tm_isdst -1 lets mktime decide on daylight saving.
    const timeval times[2] = {{std::mktime(&when), 0}, {std::mktime(&when), 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

TEST(DirListingTest, FileLinesShowSizeDateAndTime) {
    TempFolder dir;
    dir.put("flower.pat", std::string(1234, 'x'));
    dir.put("ROSE.PAT", "");
    set_modified(dir.at("flower.pat"), 1992, 1, 15, 10, 30);
    set_modified(dir.at("ROSE.PAT"), 2001, 11, 3, 23, 5);
    const std::vector<std::string> lines = lines_of(dir_listing(dir.str()));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[4], "FLOWER   PAT      1234 01-15-92  10:30a");
    // 23:05 shows on a 12-hour clock as 11:05p, and the year 2001 as 01.
    EXPECT_EQ(lines[5], "ROSE     PAT         0 11-03-01  11:05p");
    EXPECT_EQ(lines[6], "        2 File(s)      1234 bytes");
}

TEST(DirListingTest, OnlyPatternFilesWithDosNamesAreListed) {
    TempFolder dir;
    // Refused: other or longer extensions, no name before the dot, a name over eight characters, a
    // second dot, a blank or the punctuation shown, and no extension at all.
    const std::vector<std::string> left_out = {
        "notes.txt",    "flower.pa",  "flower.patx", "PAT",       ".PAT",     "TOOLONGNM.PAT",
        "two.dots.pat", "sp ace.pat", "semi;co.pat", "plus+.pat", "PATS.DAT", "flower",
    };
    for (const std::string& name : left_out) dir.put(name, "x");
    // A folder named like a pattern file is not listed.
    std::filesystem::create_directory(dir.path / "FOLDER.PAT");
    // Dash, underscore and tilde are accepted, the extension matches whatever its case, and eight
    // characters is the longest name listed.
    const std::vector<std::string> listed = {"ok.pat", "A-B_C~1.PAT", "X.pAt", "12345678.PAT"};
    for (const std::string& name : listed) dir.put(name, "x");
    const std::vector<std::string> lines = lines_of(dir_listing(dir.str()));
    EXPECT_EQ(names_taken(lines), (std::vector<std::string>{"12345678", "A-B_C~1", "OK", "X"}));
}

TEST(DirListingTest, FolderWithoutPatternsGivesOnlyHeadingsAndTotals) {
    TempFolder dir;
    dir.put("README.TXT", "x");
    const std::vector<std::string> lines = lines_of(dir_listing(dir.str()));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4].rfind("        0 File(s)", 0), 0u) << lines[4];
    EXPECT_TRUE(names_taken(lines).empty());
}

// A folder name with line breaks cannot add lines to the listing: its control characters
// show as '_' in the heading.
TEST(DirListingTest, ControlCharactersOfTheFolderNameShowAsPlaceholders) {
    TempFolder dir;
    const std::filesystem::path folder = dir.path / "a\nb\r\nFAKE     PAT 1\t2";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "ONE.PAT") << "x";
    const std::vector<std::string> lines = lines_of(dir_listing(folder.string()));
    // Four headings, one file and the totals: the line breaks in the folder name added no lines.
    ASSERT_EQ(lines.size(), 6u);
    // Each of the four control characters becomes '_' and the letters are upper-cased, so
    // "a\nb\r\n" shows as "A_B__".
    EXPECT_EQ(lines[2], " Directory of C:\\A_B__FAKE     PAT 1_2");
    EXPECT_EQ(names_taken(lines), (std::vector<std::string>{"ONE"}));
}

// A pattern file whose name the listing cannot show as it is gets a short name, and the
// listing says which file each listed name stands for.
TEST(DirListingTest, NamesThatCannotBeShownGetShortNames) {
    TempFolder dir;
    for (const char* name : {"A\nB.PAT", "a_b~1.pat", "rose.pat", "ROSE.PAT", "Rose.Pat",
                             "\x7f.PAT", "LONG\tNAME.PAT"})
        dir.put(name, "x");
    PatternListing listing;
    ASSERT_TRUE(pattern_listing(dir.str(), listing));
    const std::vector<std::string> lines = lines_of(listing.text);
    // "A\nB.PAT" would show as A_B; A_B~1 is already the real name of "a_b~1.pat", so it gets
    // A_B~2. "LONG\tNAME.PAT" would need nine characters and is not listed, and the two ROSE
    // spellings that differ from "ROSE.PAT" take ~1 and ~2.
    EXPECT_EQ(names_taken(lines),
              (std::vector<std::string>{"A_B~1", "A_B~2", "ROSE", "ROSE~1", "ROSE~2", "_~1"}));
    const std::map<std::string, std::string> files = {
        {"A_B~1.PAT", "a_b~1.pat"}, {"A_B~2.PAT", "A\nB.PAT"},  {"ROSE.PAT", "ROSE.PAT"},
        {"ROSE~1.PAT", "Rose.Pat"}, {"ROSE~2.PAT", "rose.pat"}, {"_~1.PAT", "\x7f.PAT"}};
    EXPECT_EQ(listing.files, files);
    // No character below 32 appears anywhere in the listing.
    for (const std::string& line : lines)
        for (char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 32) << line;
}

TEST(DirListingTest, AFolderThatCannotBeReadGivesNoListing) {
    TempFolder dir;
    PatternListing listing;
    // Both a missing path and a regular file make pattern_listing return false.
    EXPECT_FALSE(pattern_listing(dir.at("missing"), listing));
    dir.put("file", "x");
    EXPECT_FALSE(pattern_listing(dir.at("file"), listing));
}

}  // namespace
}  // namespace screen
