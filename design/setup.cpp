#include "design/commands.h"

namespace design {

void RUNSETUP(Program&) {}

}  // namespace design
