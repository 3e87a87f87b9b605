// Failing statements report an error number (0 for success). A module's error trap records
// the number in that module's error flag; with no trap armed a failure ends the program.
#pragma once

#include <functional>
#include <string>

namespace screen {

// Error numbers of the failing statements.
namespace err {
constexpr int kOk = 0;
constexpr int kIllegalCall = 5;      // a mode or page the adapter does not offer
constexpr int kBadFileNumber = 52;   // channel not open
constexpr int kFileNotFound = 53;
constexpr int kInputPastEnd = 62;    // read past the end of a file, or a malformed item
constexpr int kPathAccess = 75;      // folder or file access refused
constexpr int kDeviceIo = 57;        // writing failed
}  // namespace err

// Ends the program: carries the exit status up to the program's entry point.
struct ProgramEnd {
    int status;
};

// The armed handler; empty means unarmed.
using TrapHandler = std::function<void(int error)>;

}  // namespace screen
