#include "files/image_commands.h"

#include <optional>
#include <string>

#include "files/world_image.h"
#include "shapes/world.h"
#include "shell/choosers.h"
#include "shell/command_ids.h"
#include "shell/dialogue/dialogue.h"
#include "shell/menu_panel.h"

namespace tarn {

void SaveWorld(world& w) { SaveIma(w, w.Root(), true); }

void SaveObject(world& w) {
    w.ShowObjectChoices([&w](shape* s) {
        if (s) SaveIma(w, *s, false);
    });
}

void RestoreImage(interaction& modes, world& w) {
    ChooseFile(modes, w.imageDirectory + "*.IMA", "*.IMA", [&w](std::optional<std::string> name) {
        if (name) RestoreIma(w, *name, *w.Current());
    });
}

void ChangeImageDirectory(world& w) {
    std::string directory = w.imageDirectory;
    if (!Ask("New IMA path: ", directory)) return;
    if (!directory.empty() && directory.back() != '/') directory += '/';
    w.imageDirectory = directory;
}

void BindImageCommands(commandTree& tree, world& w, interaction& modes) {
    tree.BindCommand(commandId::saveWorld, [&w] { SaveWorld(w); });
    tree.BindCommand(commandId::saveObject, [&w] { SaveObject(w); });
    tree.BindCommand(commandId::restore, [&modes, &w] { RestoreImage(modes, w); });
    tree.BindCommand(commandId::imaDir, [&w] { ChangeImageDirectory(w); });
}

}  // namespace tarn
