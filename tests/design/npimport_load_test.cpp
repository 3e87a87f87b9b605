// A picture made into a pattern by npimport, then loaded by the design program: every cell
// holds the colour of its stripe, and the cloth picture shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "design/menu.h"
#include "design/patfiles/disk.h"
#include "pattern/colours.h"
#include "pattern/picture.h"
#include "tests/design/support/pixels.h"
#include "tests/design/support/session.h"

namespace {

using namespace design;
using testing_support::CountsMatchGrid;
using testing_support::Session;

// Stripes of 3 columns each, one colour a stripe, 24 x 8 pixels.
constexpr int kStripes[] = {1, 4, 10, 14, 0, 13, 6, 3};
constexpr int kWidth = 24, kHeight = 8;

std::string stripes_png() {
    pattern::DesignPicture p;
    p.width = kWidth;
    p.height = kHeight;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto& t = pattern::kThreadColours[std::size_t(kStripes[x / 3])];
            p.rgb.insert(p.rgb.end(), {t.r, t.g, t.b});
        }
    return pattern::png_bytes(p);
}

TEST(NpimportThenLoad, EveryCellHoldsItsStripesColour) {
    // The file menu's Load, choosing the only pattern with M.
    Session s(std::string(testing_support::kSkipTitle) + "key m\n");
    s.startup();
    std::ofstream(s.folder() / "stripes.png", std::ios::binary) << stripes_png();
    const std::string command = "cd '" + s.folder().string() +
                                "' && '" NEEDLEPAD_BINARY_DIR
                                "/bin/npimport' stripes.png STRIPES >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_EQ(s.call([](Program& g) { DISK(g, 0); }), -1);
    EXPECT_EQ(s.g().pattern_name, "STRIPES.PAT");
    // Centred: 24 x 8 cells from column 89, row 67.
    const int left = (kColumns - kWidth) / 2 + 1, top = (kRows - kHeight) / 2 + 1;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            const bool inside = c >= left && c < left + kWidth && r >= top && r < top + kHeight;
            const int expected = inside ? kStripes[(c - left) / 3] : kEmpty;
            ASSERT_EQ(s.g().grid.at(c, r), expected) << c << "," << r;
            // The cloth page marks each cell with its colour (3 x 2 pixels).
            if (inside) {
                ASSERT_EQ(s.page(1).at(3 * c + 17, 2 * r + 30), expected);
            }
        }
    EXPECT_TRUE(CountsMatchGrid(s.g()));
}

}  // namespace
