// NPLORES: the design program with the CGA profile.
#include "design/program.h"
#include "profiles/profile.h"

int main() {
    return design::run_build(profiles::cga_profile());
}
