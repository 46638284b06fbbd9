#include "files/file_commands.h"

#include <memory>

#include "files/listing_file.h"
#include "files/shape_file.h"
#include "files/teapot.h"
#include "shell/command_ids.h"
#include "shell/command_tree.h"

namespace tarn {

void BindFileCommands(commandTree& tree, world& w, interaction& modes) {
    tree.BindCommand(commandId::readShapes, [&modes, &w] { ReadShp(modes, w); });
    tree.BindCommand(commandId::writeShape, [&w] { WriteShpCommand(w); });
    auto teapot = std::make_shared<teapotExample>(w);
    tree.BindCommand(commandId::teapot, [teapot] { teapot->Run(); });
}

}  // namespace tarn
