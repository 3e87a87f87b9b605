#include "design/commands.h"

namespace design {

void CENTER(Program&) {}

}  // namespace design
