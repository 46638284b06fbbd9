#include "shell/picture_export.h"

#include <ostream>

#include "display/view_area.h"
#include "shapes/whole_file.h"
#include "shell/command_tree.h"

namespace tarn {

bool ExportPicture(viewArea& area, commandTree& tree, const std::function<rgbImage()>& picture,
                   const std::string& path, std::string& why) {
    area.SetNumberOfViews(1);
    area.ActivateView(0);
    area.RestoreStandardView();
    tree.RunCommand(commandId::viewAll);
    const rgbImage image = picture();
    if (!WriteWholeFile(path, [&image](std::ostream& out) { return WritePng(out, image); })) {
        why = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tarn
