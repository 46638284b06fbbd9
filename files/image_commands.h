// The world image commands: "World" and "Object" on the SAVE panel ("Environ" answers with its
// fixed text), "Restore" on MAIN and "Ima Dir" on UTILS.
#pragma once

namespace tarn {

class commandTree;
class interaction;
class world;

// Binds the commands to their identifiers; they act on w and choose files on the mouse modes
// modes, which must outlive the tree's use.
void BindImageCommands(commandTree& tree, world& w, interaction& modes);

// --- the commands ---
void SaveWorld(world& w);
// The "OBJECTS" list of every shape; the chosen one is saved with its subtree.
void SaveObject(world& w);
// The file chooser on the image directory's "*.IMA" files; the answer is restored below the
// current object (a shape image) or in place of the world.
void RestoreImage(interaction& modes, world& w);
// Asks for the image directory of w; a "/" is appended to an answer that lacks one, and an
// empty answer goes back to the working directory.
void ChangeImageDirectory(world& w);

}  // namespace tarn
