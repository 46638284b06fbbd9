// The export of the world as a picture, as both session hosts make it.
#pragma once

#include <functional>
#include <string>

#include "render/png_image.h"

namespace tarn {

class commandTree;
class viewArea;

// Shows the standard perspective view alone in the area, fitted to the whole world ("VwAll"),
// and writes picture() of it to path as a PNG, whole or not at all (shapes/whole_file.h).
// False, with why "cannot write PATH", any earlier file as it was and no temporary left behind,
// when it could not be written.
bool ExportPicture(viewArea& area, commandTree& tree, const std::function<rgbImage()>& picture,
                   const std::string& path, std::string& why);

}  // namespace tarn
