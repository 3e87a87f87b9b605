// NPCOLOR: the design program with the EGA profile.
#include "design/program.h"
#include "profiles/profile.h"

int main() {
    return design::run_build(profiles::ega_profile());
}
