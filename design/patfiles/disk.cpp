#include "design/commands.h"

namespace design {

void DISK(Program&, int) {}
void SAVEPAT(Program&) {}
void PRINTPAT(Program&) {}
void RUNSETUP(Program&) {}

}  // namespace design
