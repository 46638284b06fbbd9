// The export of the world as a picture, as both session hosts make it.
#pragma once

#include <functional>
#include <string>

#include "render/png_image.h"

namespace tarn {

class commandTree;
class viewArea;

// Shows the standard perspective view alone in the area, fitted to the whole world ("VwAll"),
// and writes picture() of it to path as a PNG, through path + ".part" renamed when complete.
// False, with why "cannot write PATH" and no file left behind, when it could not be written.
bool ExportPicture(viewArea& area, commandTree& tree, const std::function<rgbImage()>& picture,
                   const std::string& path, std::string& why);

}  // namespace tarn
