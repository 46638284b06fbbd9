// The command tree as data: one section per panel, in the order the panels are built (MAIN
// first, then its sub-panels depth first). Each item names its command; an item that opens a
// panel names commandId::none and gets its submenu from the section that builds that panel.
#include "shell/command_tree.h"

#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

using id = commandId;

// Builds a panel below parent and attaches it to parent's item labelled itemLabel.
menuPanel& Sub(commandTree& tree, menuPanel& parent, const std::string& itemLabel,
               std::string title, std::vector<menuItem> items) {
    // The parent is used again after this call, and callers go on using the returned reference
    // while more panels are built. The tree must therefore keep its panels at fixed addresses as
    // it grows.
    menuPanel& panel = tree.BuildPanel(&parent, std::move(title), std::move(items));
    // Item i is found at buttons[FirstItem() + i], whereas SetSubmenu takes the plain item number
    // i. The first item with the label is used, so labels that open a panel must be unique within
    // their parent.
    for (int i = 0; i < parent.ItemCount(); ++i) {
        if (parent.buttons[parent.FirstItem() + i].label == itemLabel) {
            SetSubmenu(parent, i, panel);
            return panel;
        }
    }
    // With NDEBUG defined the assert is gone, and the panel is returned built but not attached to
    // any item.
    assert(false && "the parent panel has no item with that label");
    return panel;
}

// ---- CREATE, POLYGON, PWLCURVE, SPLINES ----
void BuildCreatePanels(commandTree& tree, menuPanel& main) {
    // Polygon, Pwlcurve and Splines carry no command; the Sub calls below give them their panels.
    // The reference is kept because those panels hang below CREATE and not below MAIN.
    menuPanel& create = Sub(tree, main, "Create", "CREATE",
                            {{"Block", id::createBlock},
                             {"Polygon"},
                             {"Pwlcurve"},
                             {"Circle", id::createCircle},
                             {"Splines"},
                             {"Sphere", id::createSphere},
                             {"Cylinder", id::createCylinder},
                             {"Cone", id::createCone},
                             {"Rectangl", id::createRectangle},
                             {"Facet", id::createFacet},
                             {"Revolve", id::createRevolve},
                             {"Extrude", id::createExtrude},
                             {"Copy", id::copyObject},
                             {"ReadShp", id::readShapes}});
    // The third argument must repeat the item's label above letter for letter. Renaming the item
    // in one place only leads to the assert in Sub.
    Sub(tree, create, "Polygon", "POLYGON",
        {{"Create", id::polygonCreate},
         {"Move Pts", id::polygonMovePoints},
         {"Select", id::polygonSelect}});
    // "Tgl Parm" gets its answer from BindFixedTexts, while "Create" has nothing bound to it in
    // this builder.
    Sub(tree, create, "Pwlcurve", "PWLCURVE",
        {{"Create", id::pwlCurveCreate}, {"Tgl Parm", id::pwlCurveToggleParam}});
    // "New Ctrl" is answered by BindFixedTexts. The other items here need their functions from the
    // command modules.
    Sub(tree, create, "Splines", "SPLINES",
        {{"Open", id::splineOpen},
         {"Periodic", id::splinePeriodic},
         {"Closed", id::splineClosed},
         {"Edit Res", id::splineEditRes},
         {"Mov Ctrl", id::splineMoveCtrl},
         {"New Ctrl", id::splineNewCtrl},
         {"Tgl Ctrl", id::splineToggleCtrl},
         {"Select", id::splineSelect}});
}

// ---- MOVE ----
void BuildMovePanel(commandTree& tree, menuPanel& main) {
    // MOVE has no panels below it, so the reference from Sub is dropped. "Tr Vect" and "Rot Angl"
    // only show a text, bound in BindFixedTexts.
    Sub(tree, main, "Move", "MOVE",
        {{"XY Tr", id::moveXYTranslate},
         {"XZ Tr", id::moveXZTranslate},
         {"YZ Tr", id::moveYZTranslate},
         {"Tr Vect", id::moveTranslateVector},
         {"XY Rot", id::moveXYRotate},
         {"XZ Rot", id::moveXZRotate},
         {"YZ Rot", id::moveYZRotate},
         {"Rot Angl", id::moveRotateAngle},
         {"New Obj", id::moveNewObject}});
}

// ---- EDIT, TEXTURES, TRIM ----
void BuildEditPanels(commandTree& tree, menuPanel& main) {
    // Textures and Trim have no command because they open the two panels built below. "Font Siz"
    // and "Togl Ctl" are answered with a fixed text.
    menuPanel& edit = Sub(tree, main, "Edit", "EDIT",
                          {{"Font Siz", id::editFontSize},
                           {"Textures"},
                           {"Affix", id::affix},
                           {"Edit Res", id::editRes},
                           {"Edit Dom", id::editDomain},
                           {"Trim"},
                           {"Togl Ctl", id::editToggleControl}});
    Sub(tree, edit, "Textures", "TEXTURES",
        {{"Existing", id::textureExisting},
         {"FromFile", id::textureFromFile},
         {"Delete", id::textureDelete}});
    // Both items of this panel get the same fixed text from BindFixedTexts.
    Sub(tree, edit, "Trim", "TRIM", {{"Trim Srf", id::trimSurface}, {"Trim Dom", id::trimDomain}});
}

// ---- SAVE, UTILS ----
void BuildSaveAndUtilsPanels(commandTree& tree, menuPanel& main) {
    // "Environ" is bound to a fixed text; saving an object or the world needs a bound function.
    Sub(tree, main, "Save", "SAVE",
        {{"Object", id::saveObject}, {"World", id::saveWorld}, {"Environ", id::saveEnvironment}});
    Sub(tree, main, "Utils", "UTILS",
        {{"WriteShp", id::writeShape}, {"Coord Ax", id::coordAxes}, {"Ima Dir", id::imaDir}});
}

// ---- ANIMATE, its CREATE and PATH ----
void BuildAnimatePanels(commandTree& tree, menuPanel& main) {
    // Only "Create" opens a panel here. The labels of the other items are not looked up by Sub, so
    // their spelling matters only for display.
    menuPanel& animate = Sub(tree, main, "Animate", "ANIMATE",
                             {{"Create"},
                              {"Start", id::motionStart},
                              {"Speed", id::motionSpeed},
                              {"Res", id::motionRes},
                              {"H/Sh Path", id::motionHideShowPath},
                              {"Stop", id::motionStop},
                              {"Start All", id::motionStartAll},
                              {"Stop  All", id::motionStopAll},
                              {"SelMoving", id::selectMoving},
                              {"Sel Shape", id::selectShape}});
    // "Create" is searched among the items of ANIMATE, so it does not clash with the item of that
    // name in MAIN. The title CREATE now occurs twice in the tree, which is why a title alone does
    // not identify a panel.
    menuPanel& create =
        Sub(tree, animate, "Create", "CREATE", {{"Frame", id::motionFrame}, {"Path"}});
    // Its parent is the CREATE panel below ANIMATE, held in the local variable create, so this is
    // the third level below MAIN.
    Sub(tree, create, "Path", "PATH", {{"Create", id::pathCreate}, {"Select", id::pathSelect}});
}

// ---- ROBOTS and its PATH ----
void BuildRobotPanels(commandTree& tree, menuPanel& main) {
    menuPanel& robots = Sub(tree, main, "Robots", "ROBOTS",
                            {{"Create", id::robotCreate},
                             {"Walk", id::robotWalk},
                             {"Speed", id::robotSpeed},
                             {"Path"},
                             {"H/Sh Path", id::robotHideShowPath},
                             {"Reset", id::robotReset},
                             {"Select", id::robotSelect}});
    // A second panel titled PATH, with the same two labels as the one below ANIMATE but with robot
    // commands behind them. Take care not to swap the identifiers when editing either one.
    Sub(tree, robots, "Path", "PATH",
        {{"Create", id::robotPathCreate}, {"Select", id::robotPathSelect}});
}

// ---- EXAMPLES, RENDER, TESTS ----
void BuildLastPanels(commandTree& tree, menuPanel& main) {
    Sub(tree, main, "Examples", "EXAMPLES", {{"Teapot", id::teapot}});
    Sub(tree, main, "Render", "RENDER",
        {{"Dpth Buf", id::depthBuffer},
         {"Lighting", id::lighting},
         {"LocView", id::localViewer},
         {"Lights", id::lights},
         {"NewLight", id::newLight},
         {"Material", id::material},
         {"Bit Plns", id::bitPlanes},
         {"Status", id::glStatus}});
    // "Wrt Text" is answered by BindFixedTexts; the other four tests are bound elsewhere.
    Sub(tree, main, "Tests", "TESTS",
        {{"Pick Shp", id::pickShape},
         {"Pick Srf", id::pickSurface},
         {"Wrt Text", id::writeText},
         {"FrMotion", id::frameMotionTest},
         {"PMotion", id::pathMotionTest}});
}

// ---- items that answer with a fixed text ----
void BindFixedTexts(commandTree& tree) {
    struct fixedText {
        commandId command;
        const char* text;
    };
    static constexpr const char* kNotInTarn = "Not implemented in this version of Tarn!";
    static constexpr const char* kNotYet = "This item is not yet implemented!";
    // An item gets a fixed answer by a row here and nothing else. When a command gets a real
    // function, its row should go, so that the identifier is not bound in two places.
    static constexpr fixedText kFixedTexts[] = {
        {id::pwlCurveToggleParam, "Not implemented in this version of Brisk!"},
        {id::splineNewCtrl, "Inserting control points not yet implemented!"},
        {id::moveTranslateVector, kNotYet},
        {id::moveRotateAngle, kNotYet},
        {id::editFontSize, kNotInTarn},
        {id::editToggleControl, kNotInTarn},
        {id::trimSurface, kNotInTarn},
        {id::trimDomain, kNotInTarn},
        {id::saveEnvironment, "Saving environment in .IMA file not yet implemented!"},
        {id::writeText, "Text tests not yet implemented!"},
    };
    for (const fixedText& f : kFixedTexts) {
        // The command captures its own copy of the text, so it needs neither f nor the table once
        // this function has returned.
        std::string text = f.text;
        tree.BindCommand(f.command, [text] { Message(text); });
    }
}

}  // namespace

// MAIN comes first because each builder attaches its panels to items that must already exist. The
// builders run in the order of MAIN's items, which keeps the panels in depth-first order.
// "Restore" is skipped, being the only item of MAIN with a command of its own.
menuPanel& BuildCommandTree(commandTree& tree) {
    // ---- MAIN ----
    menuPanel& main = tree.BuildPanel(nullptr, "MAIN",
                                      {{"Create"},
                                       {"Move"},
                                       {"Edit"},
                                       {"Save"},
                                       {"Restore", id::restore},
                                       {"Utils"},
                                       {"Animate"},
                                       {"Robots"},
                                       {"Examples"},
                                       {"Render"},
                                       {"Tests"}});
    BuildCreatePanels(tree, main);
    BuildMovePanel(tree, main);
    BuildEditPanels(tree, main);
    BuildSaveAndUtilsPanels(tree, main);
    BuildAnimatePanels(tree, main);
    BuildRobotPanels(tree, main);
    BuildLastPanels(tree, main);
    // Binding goes by command identifier and not by button, so it needs no reference to the panels
    // built above.
    BindFixedTexts(tree);
    return main;
}

}  // namespace tarn
