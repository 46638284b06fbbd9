// The commands of the view tool bar ("Color", "H/Show", "Remove") and of the status area's
// two fields ("CurObj:", "CurFrm:"), and the binding of every object command (these, the MOVE
// panel and the EDIT panel) to the command tree.
//
// Each command is a dialogue over the view area's world: it offers an object-choice list and
// acts on the chosen shape when the list answers. A list closed without a choice and a name the
// list does not hold are told on the status line, errors the user must acknowledge by Message.
#pragma once

#include <functional>
#include <string>

#include "geometry/frame.h"
#include "shell/menu_panel.h"

namespace tarn {

class builtinTextures;
struct commandStates;
struct objectCommandState;
class viewArea;
class world;

// What the window layer shows for the object commands.
struct objectCommandPorts {
    // Writes the text of the current-frame field of the status area; null: not shown.
    std::function<void(const std::string& text)> showFrame;
};

// Binds the view tool bar and status area commands, the MOVE panel (its commands and its
// enter and leave actions) and the EDIT panel's commands to act on area, states and the
// session's built-in textures, which must outlive the tree's use of them. The other panels'
// actions are panelActions' (panel_actions.h).
void BindObjectCommands(commandTree& tree, viewArea& area, commandStates& states,
                        builtinTextures& textures, objectCommandPorts ports = {});

// --- the commands ---
// "Color": the "OBJECTS" list; the chosen shape's subtree takes the colour of the chooser,
// which opens with the shape's hue preselected.
void ColorCommand(objectCommandState& st, world& w);
// "H/Show": the chosen shape and its subtree are hidden when it is visible, shown otherwise.
void HideShowCommand(world& w);
// "Remove": the chosen shape and its subtree leave the world and are destroyed; a new current
// object is asked for when the current one went with them.
void RemoveCommand(world& w);
// "CurObj:": a typed name becomes the current object.
void CurrentObjectCommand(world& w);
// "CurFrm:": a typed frame becomes the user frame of the active perspective display, and the
// field shows it as roll, pitch, yaw and position.
void CurrentFrameCommand(viewArea& area, const objectCommandPorts& ports);

// The text of the current-frame field for frame f: FormatRpy of its roll, pitch and yaw.
std::string CurrentFrameText(const frame& f);

}  // namespace tarn
