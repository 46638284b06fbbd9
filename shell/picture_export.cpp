/*
 * Sets up a single standard view, fits it with the viewAll command, and only then takes the
 * picture and writes it.
 */
#include "shell/picture_export.h"

#include <cstdio>

#include "display/view_area.h"
#include "shell/command_tree.h"

namespace tarn {

bool ExportPicture(viewArea& area, commandTree& tree, const std::function<rgbImage()>& picture,
                   const std::string& path, std::string& why) {
    area.SetNumberOfViews(1);
    area.ActivateView(0);
    area.RestoreStandardView();
    tree.RunCommand(commandId::viewAll);
    const std::string temporary = path + ".part";
    // When WritePng fails, the rename is skipped, so a file already at path stays as it was.
    if (!WritePng(temporary, picture()) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        why = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tarn
