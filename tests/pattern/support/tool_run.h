// Runs npimport or npexport as a process in a folder, and the small files the tests feed them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "pattern/grid.h"
#include "tests/support/jpeg_file.h"
#include "tests/support/temp_folder.h"

namespace tool_testing {

struct ToolResult {
    int status = -1;
    std::string out, err;
};

// Runs the built program `name` in `folder` with `args`; standard output and error are kept
// outside the folder so that the folder shows only what the program wrote.
ToolResult run_tool(const std::string& name, const std::filesystem::path& folder,
                    const std::vector<std::string>& args);

void write_bytes(const std::filesystem::path& path, const std::string& bytes);
std::string read_bytes(const std::filesystem::path& path);

// An RGB picture file of w x h pixels, pixel (x, y) coloured by `colour` (0xRRGGBB).
std::string png_file(int w, int h, std::uint32_t (*colour)(int x, int y));
using test_files::jpeg_file;

// The grid a pattern file in the folder holds; the test fails when it cannot be read.
pattern::Grid read_pat(const std::filesystem::path& path);

}  // namespace tool_testing
