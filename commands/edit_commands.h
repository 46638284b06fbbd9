// The EDIT panel: affixing one object to another, the resolution and the domain of parametric
// and discrete-resolution shapes, and the TEXTURES sub-panel (a built-in texture, a texture
// from a bitmap file of the texture directory, removing textures).
#pragma once

#include <string>

#include "shell/menu_panel.h"

namespace tarn {

class builtinTextures;
struct commandStates;
class shape;
class viewArea;
class world;

// Binds the EDIT panel's and the TEXTURES sub-panel's commands to act on area's world, the
// built-in textures made from the session's table; the panel's opening check is one of the
// panel actions (panel_actions.h). states and textures must outlive the tree's use of them.
void BindEditCommands(commandTree& tree, viewArea& area, commandStates& states,
                      builtinTextures& textures);

// --- the commands ---
// "Affix": two "OBJECTS" lists; the second shape joins the first one's affix group.
void AffixCommand(commandStates& states, world& w);
// "Edit Res": the "SHAPES" list of shapes with a resolution; the chosen one's is asked (u and
// v for a parametric surface).
void EditResCommand(world& w);
// "Edit Dom": the "SHAPES" list of parametric shapes; the chosen one's domain is asked (the u
// and then the v domain of a surface).
void EditDomCommand(world& w);
// "Existing": a built-in texture for the chosen shape's subtree.
void ExistingTextureCommand(world& w, builtinTextures& textures);
// "FromFile": a texture from a bitmap of the texture directory for the chosen subtree.
void FileTextureCommand(commandStates& states, world& w);
// "Delete": the chosen subtree's textures are removed.
void DeleteTextureCommand(world& w);

// The bitmap path of a name typed or chosen in the file chooser: the name is cut at its first
// "." and ".bmp" is added in the texture directory (letter case resolved as files have it).
std::string TexturePathFor(const std::string& name);

}  // namespace tarn
