/*
 * Finds shared modules next to the running program and looks up symbols in them. Each module is
 * searched for in the program's own folder and then in ../lib/needlepad, and is opened once. Its
 * handle is kept for the life of the process. Failures come back as null with a reason in the
 * caller's error string.
 */
#include "screen/modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <map>

namespace screen {

namespace {

// The folder of the running program, from /proc/self/exe; "." when it cannot be read.
std::string program_folder() {
    char path[PATH_MAX];
    // readlink writes no terminating zero, so one byte is left spare and the returned length sizes
    // the string.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string exe(path, std::size_t(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "." : exe.substr(0, slash);
}

void* open_module(const std::string& name, std::string& error) {
    // Cached by name, so later lookups in the same module skip the search and dlopen.
    static std::map<std::string, void*> loaded;
    if (const auto it = loaded.find(name); it != loaded.end()) return it->second;
    const std::string folder = program_folder();
    for (const std::string& path :
         {folder + "/" + name + ".so", folder + "/../lib/needlepad/" + name + ".so"}) {
        // A missing file moves on to the next place; a file that exists but fails to open stops
        // the search.
        if (::access(path.c_str(), F_OK) != 0) continue;
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            error = why != nullptr ? why : path;
            return nullptr;
        }
        loaded[name] = handle;
        return handle;
    }
    error = name + ".so not found beside " + folder;
    return nullptr;
}

}  // namespace

void* module_symbol(const char* name, const char* symbol, std::string& error) {
    void* handle = open_module(name, error);
    if (handle == nullptr) return nullptr;
    void* address = ::dlsym(handle, symbol);
    // A null address means the module lacks the symbol, and error names both.
    if (address == nullptr) error = std::string(symbol) + " missing in " + name;
    return address;
}

}  // namespace screen
