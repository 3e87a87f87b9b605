#include "design/commands.h"

namespace design {

void PRINTPAT(Program&) {}

}  // namespace design
