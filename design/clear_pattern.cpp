#include "design/clear_pattern.h"

#include "design/cloth.h"
#include "design/dialogs.h"
#include "design/getends/getends.h"
#include "design/undo.h"
#include "design/view.h"

namespace design {

void clear_pattern(Program& g) {
    if (YESNO(g, "Are you sure you want to clear ?") != "Y") return;
    SHOWMSG(g, "Clearing Design");
    clear_grid(g);
    mark_saved(g);
    MOVEVIEW(g, 1, 1, 1, 1);
    // The two-page builds keep a frame on the cloth page; CGA has no cloth page.
    if (g.p.has_cloth_page()) prepare_cloth_page(g, true);
    CLEARMSG(g);
    // The CGA message line puts back the whole screen it covered, the old view with it.
    if (g.p.message_saves_screen) MOVEVIEW(g, 1, 1, 1, 1);
    ERRBEEP(g);
}

}  // namespace design
