#include "files/file_commands.h"

#include "files/listing_file.h"
#include "files/shape_file.h"
#include "shell/command_ids.h"
#include "shell/command_tree.h"

namespace tarn {

void BindFileCommands(commandTree& tree, world& w) {
    tree.BindCommand(commandId::readShapes, [&w] { ReadShp(w); });
    tree.BindCommand(commandId::writeShape, [&w] { WriteShpCommand(w); });
}

}  // namespace tarn
