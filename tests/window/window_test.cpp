// The real window under a private X server: the script played as window events, the
// window's own picture, its scaling at several sizes, and real keys, clicks and the close
// request a window manager sends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "screen/host/window_fit.h"
#include "tests/support/png_read.h"
#include "tests/support/temp_folder.h"
#include "tests/window/x_server.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;
using testsupport::PngPicture;
using testsupport::read_png;

constexpr int kScreenW = 640;  // the EGA design screen
constexpr int kScreenH = 350;
// The design area of the EGA screen, in screen pixels, grid lines included.
constexpr int kAreaLeft = 20, kAreaRight = 420, kAreaTop = 20, kAreaBottom = 296;

XServer& x_server() {
    static XServer server;
    return server;
}

// A fresh folder holding the logo file, as the installed one does.
struct Folder : TempFolder {
    Folder() {
        fs::copy_file(fs::path(NEEDLEPAD_SOURCE_DIR) / "data" / "LOGO.HQW", path / "LOGO.HQW");
    }
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A program running in `folder` with `env` added to a plain environment.
class Running {
  public:
    Running(const std::string& program, const Folder& folder,
            std::map<std::string, std::string> env)
        : folder_(folder.path) {
        env["PATH"] = "/usr/bin:/bin";
        env["HOME"] = folder_.string();
        // In the sanitizer build, the leak checker's own tracer can crash at exit while the
        // sound and display libraries' threads wind down; leaks are checked by every
        // headless run of the programs instead.
        env["ASAN_OPTIONS"] = "detect_leaks=0";
        std::vector<std::string> entries;
        for (const auto& [k, v] : env) entries.push_back(k + "=" + v);
        const std::string path = std::string(NEEDLEPAD_BINARY_DIR) + "/bin/" + program;
        pid_ = fork();
        if (pid_ == 0) {
            std::vector<char*> envp;
            for (auto& e : entries) envp.push_back(e.data());
            envp.push_back(nullptr);
            if (chdir(folder_.c_str()) != 0) _exit(127);
            if (std::freopen("stdout.txt", "w", stdout) == nullptr ||
                std::freopen("stderr.txt", "w", stderr) == nullptr)
                _exit(127);
            char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
            execve(path.c_str(), argv, envp.data());
            _exit(127);
        }
    }
    ~Running() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The exit status, or -1 when it did not end within `seconds` (it is then killed).
    int wait(double seconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }
    std::string err() const { return slurp(folder_ / "stderr.txt"); }

  private:
    fs::path folder_;
    pid_t pid_ = -1;
};

// Runs NPCOLOR on a script in the window (or headless), returning the exit status.
int run_script(const Folder& folder, const std::string& host, const std::string& script,
               const std::string& window_size, std::string* err = nullptr) {
    std::ofstream(folder / "script.txt") << script;
    std::map<std::string, std::string> env = {
        {"NEEDLEPAD_HOST", host},
        {"NEEDLEPAD_SCRIPT", (folder / "script.txt").string()},
        {"DISPLAY", x_server().name()},
    };
    if (!window_size.empty()) env["NEEDLEPAD_WINDOW"] = window_size;
    Running run("NPCOLOR", folder, env);
    const int status = run.wait(120);
    if (err != nullptr) *err = run.err();
    return status;
}

bool same_pixels(const PngPicture& a, const PngPicture& b) {
    return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

// The bounding box of everything not black: the picture inside its bars.
screen::FitRect lit_box(const PngPicture& p) {
    int x1 = p.width, y1 = p.height, x2 = -1, y2 = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y) != 0) {
                x1 = std::min(x1, x), x2 = std::max(x2, x);
                y1 = std::min(y1, y), y2 = std::max(y2, y);
            }
    return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

double darkness(std::uint32_t rgb) {
    const int sum = int((rgb >> 16) & 255) + int((rgb >> 8) & 255) + int(rgb & 255);
    return 1.0 - sum / (3.0 * 255.0);
}

struct Run {
    double width = 0.0;  // summed darkness across the line
    double peak = 0.0;   // its darkest pixel
};

// The dark runs met along a line of samples: a grid line each.
std::vector<Run> dark_runs(const std::vector<double>& samples) {
    std::vector<Run> runs;
    bool in = false;
    for (double d : samples) {
        if (d > 0.04) {
            if (!in) runs.emplace_back();
            in = true;
            runs.back().width += d;
            runs.back().peak = std::max(runs.back().peak, d);
        } else {
            in = false;
        }
    }
    return runs;
}

// A row (or column) of the page whose neighbours on both sides are cell insides too: the
// one with the most white pixels across the design area.
int inside_line(const PngPicture& page, bool row, int from, int to) {
    const auto white = [&](int at) {
        int n = 0;
        for (int i = row ? kAreaLeft : kAreaTop; i <= (row ? kAreaRight : kAreaBottom); ++i)
            n += (row ? page.at(i, at) : page.at(at, i)) == 0xFFFFFFu;
        return n;
    };
    int best = from, best_n = -1;
    for (int at = from; at <= to; ++at) {
        const int n = std::min({white(at - 1), white(at), white(at + 1)});
        if (n > best_n) best = at, best_n = n;
    }
    return best;
}

// Every one-pixel grid line of the design area, as the window shows it, has the common
// width within half a pixel, and none is lighter than a quarter of full darkness.
void expect_even_lines(const PngPicture& window, const PngPicture& page, const std::string& size) {
    const screen::WindowFit fit = screen::fit_picture(window.width, window.height, kScreenW,
                                                      kScreenH, screen::ScaleMode::Sharp);
    const screen::FitRect& r = fit.picture;
    for (const bool vertical_lines : {true, false}) {
        SCOPED_TRACE(size + (vertical_lines ? ": vertical lines" : ": horizontal lines"));
        // Along a row through cell insides for the vertical lines, a column for the others.
        const int s =
            vertical_lines ? inside_line(page, true, 100, 160) : inside_line(page, false, 150, 300);
        std::vector<double> source, shown;
        const int from = vertical_lines ? kAreaLeft : kAreaTop;
        const int to = vertical_lines ? kAreaRight : kAreaBottom;
        for (int i = from; i <= to; ++i)
            source.push_back(darkness(vertical_lines ? page.at(i, s) : page.at(s, i)));
        const screen::Point a = vertical_lines
                                    ? screen::output_position(fit, kScreenW, kScreenH, from, s)
                                    : screen::output_position(fit, kScreenW, kScreenH, s, from);
        const screen::Point b = vertical_lines
                                    ? screen::output_position(fit, kScreenW, kScreenH, to + 1, s)
                                    : screen::output_position(fit, kScreenW, kScreenH, s, to + 1);
        // The window line through the middle of source line s.
        const int across = vertical_lines
                               ? int(std::floor(r.y + (s + 0.5) * r.h / double(kScreenH)))
                               : int(std::floor(r.x + (s + 0.5) * r.w / double(kScreenW)));
        const int start = vertical_lines ? a.x - 1 : a.y - 1;
        const int end = vertical_lines ? b.x : b.y;
        for (int i = start; i <= end; ++i)
            shown.push_back(darkness(vertical_lines ? window.at(i, across) : window.at(across, i)));
        const std::vector<Run> want = dark_runs(source);
        const std::vector<Run> got = dark_runs(shown);
        ASSERT_GT(want.size(), 30u);
        ASSERT_EQ(got.size(), want.size()) << "lines vanished or ran together";
        std::vector<double> widths;
        for (const Run& run : got) widths.push_back(run.width);
        std::nth_element(widths.begin(), widths.begin() + long(widths.size() / 2), widths.end());
        const double common = widths[widths.size() / 2];
        // The first and last lines border the frame around the area, whose grey joins them.
        for (std::size_t i = 1; i + 1 < got.size(); ++i) {
            if (std::abs(want[i].width - 1.0) > 1e-9) continue;  // one-pixel lines only
            EXPECT_NEAR(got[i].width, common, 0.5) << "line " << i;
            EXPECT_GE(got[i].peak, 0.25) << "line " << i;
        }
    }
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!x_server().running()) GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    }
};

struct SizeCase {
    const char* size;  // NEEDLEPAD_WINDOW
    int w, h;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.size;
}

class ScriptedWindow : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

// Keys as window key events, a click at the window's present size, the exit question: every
// page the window goes through equals the headless host's, and the window shows it at 4:3
// with even lines.
TEST_P(ScriptedWindow, PlaysTheScriptAsTheHeadlessHostDoes) {
    const SizeCase& c = GetParam();
    const std::string script =
        "key Space\nkey Space\nshot before.png 0\nkey p\nkey Right\nkey Right\nkey Right\n"
        "shot window.png\nshot stitched.png 0\nclick 104 83\nshot clicked.png 0\n"
        "key Esc\nshot question.png 0\nkey y\n";
    Folder window, headless;
    std::string err;
    ASSERT_EQ(run_script(window, "sdl", script, c.size, &err), 0) << err;
    ASSERT_EQ(run_script(headless, "headless", script, ""), 0);

    for (const char* name : {"before.png", "stitched.png", "clicked.png", "question.png"}) {
        SCOPED_TRACE(name);
        const auto w = read_png((window / name).string());
        const auto h = read_png((headless / name).string());
        ASSERT_TRUE(w && h);
        EXPECT_TRUE(same_pixels(*w, *h)) << "the window's page differs from the headless one";
    }
    const auto before = read_png((window / "before.png").string());
    const auto stitched = read_png((window / "stitched.png").string());
    const auto clicked = read_png((window / "clicked.png").string());
    ASSERT_TRUE(before && stitched && clicked);
    EXPECT_FALSE(same_pixels(*before, *stitched)) << "keys laid stitches";
    // The click laid a stitch in the cell under it: its inside turned from white.
    EXPECT_EQ(stitched->at(104, 83), 0xFFFFFFu);
    EXPECT_NE(clicked->at(104, 83), 0xFFFFFFu);

    const auto shown = read_png((window / "window.png").string());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, c.w);
    EXPECT_EQ(shown->height, c.h);
    const screen::FitRect box = lit_box(*shown);
    EXPECT_NEAR(double(box.w) / box.h, 4.0 / 3.0, 0.01) << box.w << "x" << box.h;
    EXPECT_LE(std::abs(box.x - (c.w - box.x - box.w)), 1) << "bars of equal width";
    EXPECT_LE(std::abs(box.y - (c.h - box.y - box.h)), 1) << "bars of equal height";
    expect_even_lines(*shown, *stitched, c.size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScriptedWindow,
                         ::testing::Values(SizeCase{"960x720", 960, 720},
                                           SizeCase{"1000x750", 1000, 750},
                                           SizeCase{"540x405", 540, 405},
                                           SizeCase{"1200x600", 1200, 600}),
                         [](const auto& info) {
                             std::string s = info.param.size;
                             std::replace(s.begin(), s.end(), 'x', '_');
                             return "w" + s;
                         });

// A person at the window: keys and a click from the X server, then closing the window as a
// window manager asks, which brings up the exit question; Y ends the program.
TEST_F(WindowTest, RealKeysClickAndTheCloseRequest) {
    Folder folder;
    Running run("NPCOLOR", folder,
                {{"DISPLAY", x_server().name()}, {"NEEDLEPAD_WINDOW", "1000x750"}});
    const auto window = x_server().find_window("Needlepad", 20);
    ASSERT_TRUE(window) << "the window did not open";
    XServer& x = x_server();
    for (const char* key : {"space", "space", "p", "Right", "Right"}) x.type(key);
    // The cell under window point of screen pixel (104, 83): cell 11 of row 11 here.
    int w = 0, h = 0;
    x.window_size(*window, w, h);
    const screen::WindowFit fit =
        screen::fit_picture(w, h, kScreenW, kScreenH, screen::ScaleMode::Sharp);
    const screen::Point at = screen::output_position(fit, kScreenW, kScreenH, 104, 83);
    x.click(*window, at.x, at.y);
    // Ctrl+Z takes the last stroke back, Ctrl+Y lays it again.
    x.type_with_ctrl("z");
    x.type_with_ctrl("y");
    // Save as WIN.PAT to see what the grid holds.
    for (const char* key : {"s", "w", "i", "n", "Return"}) x.type(key);
    x.ask_to_close(*window);
    x.type("y");
    ASSERT_EQ(run.wait(30), 0) << "the close request asks the exit question; Y answers it\n"
                               << run.err();
    const std::string pat = slurp(folder / "WIN.PAT");
    ASSERT_FALSE(pat.empty()) << "the pattern was saved";
    // The same input as a script gives the same file.
    Folder headless;
    ASSERT_EQ(run_script(headless, "headless",
                         "key Space\nkey Space\nkey p\nkey Right\nkey Right\nclick 104 83\n"
                         "key Ctrl+Z\nkey Ctrl+Y\nkey s\ntype win\nkey Enter\nkey Esc\nkey y\n",
                         ""),
              0);
    EXPECT_EQ(pat, slurp(headless / "WIN.PAT"));
    EXPECT_EQ(pat.substr(0, pat.find('\r')), "1,11,1,11") << "three stitches and the clicked one";
}

// Without a sound device the sound libraries' complaints stay out of the terminal: at most
// one line says that tones are silent.
TEST_F(WindowTest, AQuietStartWithoutSound) {
    Folder folder;
    std::string err;
    // Column 1 and a move left: the refused-move beep.
    ASSERT_EQ(run_script(folder, "sdl", "key Space\nkey Space\nkey a\nkey Esc\nkey y\n", "", &err),
              0);
    std::istringstream lines(err);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_NE(line.find("needlepad:"), std::string::npos) << line;
    }
    EXPECT_LE(count, 1) << err;
}

}  // namespace
}  // namespace window_test
