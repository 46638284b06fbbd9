// The EDIT panel: affixing one object to another, the resolution and the domain of parametric
// and discrete-resolution shapes, and the TEXTURES sub-panel (a built-in texture, a texture
// from a bitmap file of the texture directory, removing textures).
#pragma once

#include <functional>
#include <string>

#include "shell/menu_panel.h"

namespace tarn {

class shape;
class viewArea;
class world;

// What the commands need of parametric surfaces (kind 5): their u and v resolutions and
// domains. The surface layer installs it; without it "Edit Res" and "Edit Dom" of a surface
// answer "This item is not yet implemented!".
struct surfaceEditing {
    std::function<void(shape& s, int& ures, int& vres)> getRes;
    std::function<void(shape& s, int ures, int vres)> setRes;
    std::function<void(shape& s, float& u0, float& u1, float& v0, float& v1)> getDomain;
    std::function<void(shape& s, float u0, float u1, float v0, float v1)> setDomain;
};
void SetSurfaceEditing(surfaceEditing editing);

// Binds the EDIT panel's and the TEXTURES sub-panel's commands to act on area's world; the
// panel's opening check is installed with the other panels' actions.
void BindEditCommands(commandTree& tree, viewArea& area);

// The opening check of EDIT: false after "No objects in world to edit!" (status line) when the
// world holds no shape.
bool EnterEdit(world& w);

// --- the commands ---
// "Affix": two "OBJECTS" lists; the second shape joins the first one's affix group.
void AffixCommand(world& w);
// "Edit Res": the "SHAPES" list of shapes with a resolution; the chosen one's is asked.
void EditResCommand(world& w);
// "Edit Dom": the "SHAPES" list of parametric shapes; the chosen one's domain is asked.
void EditDomCommand(world& w);
// "Existing": a built-in texture for the chosen shape's subtree.
void ExistingTextureCommand(world& w);
// "FromFile": a texture from a bitmap of the texture directory for the chosen subtree.
void FileTextureCommand(world& w);
// "Delete": the chosen subtree's textures are removed.
void DeleteTextureCommand(world& w);

// The bitmap path of a name typed or chosen in the file chooser: the name is cut at its first
// "." and ".bmp" is added in the texture directory (letter case resolved as files have it).
std::string TexturePathFor(const std::string& name);

}  // namespace tarn
