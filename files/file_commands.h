// The commands of the files layer: "ReadShp" (CREATE), "WriteShp" (UTILS) and "Teapot"
// (EXAMPLES).
#pragma once

namespace tarn {

class commandTree;
class interaction;
class world;

// Binds the commands to their identifiers; they act on w and choose files on the mouse modes
// modes, which must outlive the tree's use of them.
void BindFileCommands(commandTree& tree, world& w, interaction& modes);

}  // namespace tarn
