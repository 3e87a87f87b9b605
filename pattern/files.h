// Reading a whole file, and writing one atomically: the content goes to a new file in the
// same folder, which then takes the target's name. Without `replace` an existing target is
// never touched.
#pragma once

#include <cstddef>
#include <string>

namespace pattern {

// False with `error` when the file cannot be read or is larger than max_bytes.
bool read_whole_file(const std::string& path, std::string& content, std::string& error,
                     std::size_t max_bytes = std::size_t(1) << 30);

enum class WriteResult { Written, Exists, Failed };

WriteResult write_file_atomic(const std::string& path, const std::string& content, bool replace,
                              std::string& error);

}  // namespace pattern
