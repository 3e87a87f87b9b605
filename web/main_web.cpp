// The browser build's entry: the design program with the profile the page chose in
// NEEDLEPAD_BUILD (ega, cga or hercules; "detect" and anything else pick EGA).
#include <emscripten.h>

#include <cstdlib>
#include <string_view>

#include "design/program.h"
#include "profiles/profile.h"

extern "C" void np_ended(int status);

int main() {
    const char* value = std::getenv("NEEDLEPAD_BUILD");
    const std::string_view build = value != nullptr ? value : "";
    const profiles::Profile& profile = build == "cga"        ? profiles::cga_profile()
                                       : build == "hercules" ? profiles::hercules_profile()
                                                             : profiles::ega_profile();
    const int status = design::run_build(profile);
    np_ended(status);
    return status;
}
