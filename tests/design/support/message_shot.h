// The message line as the visible page shows it while an operation waits for a key: a shot
// taken by the script, compared with the same message shown by SHOWMSG in a fresh session.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "design/dialogs.h"
#include "design/keys/keys.h"
#include "tests/design/support/session.h"
#include "tests/support/png_read.h"

namespace testing_support {

// The picture a script line "shot PATH" wrote.
inline testsupport::PngPicture shot_at(const std::filesystem::path& path) {
    auto png = testsupport::read_png(path.string());
    if (!png) ADD_FAILURE() << "no shot at " << path;
    return png.value_or(testsupport::PngPicture{});
}

// The shot shows `text` on the message line exactly as SHOWMSG draws it.
inline ::testing::AssertionResult MessageShows(const testsupport::PngPicture& shot,
                                               const std::string& text) {
    const TempFolder folder;
    const auto path = folder.path / "ref.png";
    {
        Session ref(std::string(kSkipTitle) + "shot " + path.string() + "\n");
        ref.startup();
        ref.call([&](design::Program& g) {
            design::SHOWMSG(g, text);
            design::GETCOMMAND(g);  // takes the shot, then the script runs out
        });
    }
    const auto want = shot_at(path);
    if (shot.width != want.width || shot.height != want.height)
        return ::testing::AssertionFailure() << "shot sizes differ";
    for (int y = 317; y <= 340; ++y)
        for (int x = 14; x <= 426; ++x)
            if (shot.at(x, y) != want.at(x, y))
                return ::testing::AssertionFailure() << "message line differs from \"" << text
                                                     << "\" at (" << x << "," << y << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
