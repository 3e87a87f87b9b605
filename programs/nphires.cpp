// NPHIRES: the design program with the Hercules profile.
#include "design/program.h"
#include "profiles/profile.h"

int main() {
    return design::run_build(profiles::hercules_profile());
}
