#include "design/commands.h"

namespace design {

void HELP(Program&, const std::string&) {}

}  // namespace design
