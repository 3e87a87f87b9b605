// Starting a build: the build replaces the launcher's process.
#pragma once

#include <filesystem>

#include "launcher/select.h"

namespace launcher {

// The folder that holds the running program file; empty when it cannot be found.
std::filesystem::path own_folder();

// Replaces this process with the build's file in `folder`, giving it the build's name as its
// program name, no arguments and this process's environment. Only the given folder is
// looked in: never the current folder, never the search path. Returns (false) only when the
// build could not be started: no folder, file missing or not executable, too little memory.
bool start_build(Build build, const std::filesystem::path& folder);

}  // namespace launcher
