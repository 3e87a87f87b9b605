#include "design/commands.h"

namespace design {

void DISK(Program&, int) {}
void SAVEPAT(Program&) {}

}  // namespace design
