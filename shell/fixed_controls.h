// The fixed controls around the views and the texts of the main window, as data the window
// layer lays out and wires to the command table.
//
// A push button's control id is also the number of the status text shown while the pointer is
// over it (StatusText(id) of the dialogue).
#pragma once

#include <string>

#include "shell/command_ids.h"

namespace tarn {

class commandTree;
class viewArea;

// --- child windows ---
inline constexpr int kObjectStripId = 200;
inline constexpr int kCommandBarId = 205;
inline constexpr int kViewControlsId = 206;
inline constexpr int kViewAreaId = 207;
inline constexpr int kSelectionListId = 391;
inline constexpr int kPromptAreaId = 400;
inline constexpr int kPromptWindowIds[] = {402, 404, 406};

// --- push buttons ---
struct fixedButton {
    int id;
    const char* label;
    commandId command;
};

// Object strip, left to right; the current object's and frame's boxes follow the first two.
inline constexpr fixedButton kObjectStripButtons[] = {
    {201, "CurObj:", commandId::currentObject},
    {202, "CurFrm:", commandId::currentFrame},
    {203, " About ", commandId::about},
};
// View controls, stacked from the top.
inline constexpr fixedButton kViewControlButtons[] = {
    {270, "S", commandId::shading},
    {271, "V", commandId::numberOfViews},
    {272, "N", commandId::nextView},
};
// Command bar, left to right.
inline constexpr fixedButton kCommandBarButtons[] = {
    {290, "VwAll", commandId::viewAll},   {291, "VwObj", commandId::viewObject},
    {292, "Point", commandId::pointView}, {294, "StdVw", commandId::standardView},
    {295, "Color", commandId::color},     {296, "H/Show", commandId::hideShow},
    {297, "Remove", commandId::remove},
};

// Texts shown in the object strip's boxes at start.
inline constexpr const char* kStartObjectName = "world";
inline constexpr const char* kStartFrameText = "0,0,0,0,0,0";
inline constexpr int kFrameTextMaxDrawn = 36;

// --- scroll bars ---
struct scrollBar {
    int id;
    int minimum;
    int maximum;
    int start;
    bool vertical;
};
inline constexpr scrollBar kZoomBar = {273, 0, 160, 80, true};
inline constexpr scrollBar kVerticalSpinBar = {274, 0, 100, 50, true};
inline constexpr scrollBar kHorizontalSpinBar = {298, 0, 100, 50, false};

// What the user did to a scroll bar.
enum class scrollAction { lineLess, lineMore, drag, pageLess, pageMore, endDrag };

// The step s a scroll event gives: the horizontal bar's line-left (lineLess) is -1 and
// line-right +1; a vertical bar's line-up (lineLess) is +1 and line-down -1; dragging the thumb
// gives newPosition - oldPosition; page steps and the end of a drag give 0 (nothing to do).
// After a non-zero step the thumb is set to oldPosition + s.
int ScrollStep(const scrollBar& bar, scrollAction action, int oldPosition, int newPosition);

// The push button of the object strip, view controls or command bar labelled label (the blanks
// around a label such as " About " may be left out), or null.
const fixedButton* FindFixedButton(const std::string& label);
// The label, blanks trimmed, of the push button that runs command; empty when none does.
std::string FixedButtonLabel(commandId command);

// Binds the view controls both hosts run alike: "V" chooses the number of views, "N" makes
// the next view active (a beep when only one view is shown), "StdVw" restores the standard
// views. The window binds the controls that need widgets itself.
void BindFixedControls(commandTree& tree, viewArea& area);

// --- main window texts ---
inline constexpr const char* kMainWindowTitle = "Tarn";
inline constexpr const char* kAboutTitle = "About Tarn";
inline constexpr const char* kAboutText = "Tarn Version 1.0";
inline constexpr const char* kNoOpenGLText = "Unable to use OpenGL in this display mode!";
inline constexpr const char* kNoOpenGLCaption = "Will abort";
inline constexpr int kNoOpenGLExitCode = 1;
inline constexpr int kMenuColumnCharWidths = 11;

// Whether the main window may close: an empty world closes at once; otherwise a beep and the
// question "Sure you want to exit the Tarn program? ", true for YES.
bool MayExit(bool worldHasObjects);

}  // namespace tarn
