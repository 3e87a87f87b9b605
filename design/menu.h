// The menu panel: one of six menus in the side panel.
#pragma once

#include "design/state.h"

namespace design {

void SHOWMENU(Program& g);

}  // namespace design
