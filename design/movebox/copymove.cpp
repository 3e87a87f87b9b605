#include "design/commands.h"

namespace design {

void COPYMOVE(Program&) {}

}  // namespace design
