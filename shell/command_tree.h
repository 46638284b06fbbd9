// The program's complete tree of menu panels below "MAIN".
#pragma once

#include "shell/menu_panel.h"

namespace tarn {

// Builds every panel into tree (which must be empty), MAIN first and then its sub-panels depth
// first, binds the items that only answer with a fixed text, and returns MAIN. The enter and
// leave callbacks are the defaults; the command modules install theirs (and the commands)
// later, finding the panels with FindPanelByPath.
menuPanel& BuildCommandTree(commandTree& tree);

}  // namespace tarn
