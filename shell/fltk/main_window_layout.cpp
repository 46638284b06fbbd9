// The children of the main window and their places. Every measure in character widths uses
// the default window font; s is the side of a view-control button and t the scroll bar width.
#include <FL/Fl.H>

#include <algorithm>

#include "shell/fixed_controls.h"
#include "shell/fltk/fixed_widgets.h"
#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/main_window.h"
#include "shell/fltk/menu_column.h"
#include "shell/fltk/prompt_windows.h"
#include "shell/fltk/selection_list.h"

namespace tarn {

namespace {

constexpr int kObjectStripHeight = 30;
constexpr int kCommandBarHeight = 28;
constexpr int kPromptAreaHeight = 32;
// The 202 in LayOutCommandBar is this length plus a margin of 2, so the two change together.
constexpr int kSpinBarLength = 200;

int CharWidths(const fontMeasures& m, int n) { return n * m.avgCharWidth; }
int ControlSide(const fontMeasures& m) { return m.boldTextHeight + 3; }
int ScrollWidth() { return Fl::scrollbar_size(); }
int StatusBarHeight(const fontMeasures& m) { return m.buttonHeight + 6; }
int LineHeight(const fontMeasures& m) { return m.boldTextHeight + 3; }

// The new box joins whichever group is open, so call this between a group's construction and its
// end(). Its size is a placeholder until LayOut; text too long for the final box is clipped.
Fl_Box* WhiteBox() {
    auto* b = new Fl_Box(FL_DOWN_BOX, 0, 0, 10, 10, nullptr);
    b->color(FL_WHITE);
    b->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    b->labelfont(kSansFont);
    b->labelsize(kButtonFontSize);
    return b;
}

}  // namespace

void mainWindow::BuildObjectStrip() {
    // What is created before end() belongs to the group and is deleted with it; the members only
    // point to it.
    objectStrip_ = new Fl_Group(0, 0, 10, kObjectStripHeight);
    stripButtons_[0] = new statusButton(0, 0, 10, 10, kObjectStripButtons[0]);
    objectName_ = WhiteBox();
    stripButtons_[1] = new statusButton(0, 0, 10, 10, kObjectStripButtons[1]);
    frameText_ = WhiteBox();
    stripButtons_[2] = new statusButton(0, 0, 10, 10, kObjectStripButtons[2]);
    objectStrip_->end();
    // Without a resizable child the group moves its children along but does not scale them, which
    // leaves their sizes to LayOut.
    objectStrip_->resizable(nullptr);
    // The start texts come after both boxes have been made, since they are shown in them.
    SetObjectName(kStartObjectName);
    SetFrameText(kStartFrameText);
}

void mainWindow::BuildViewControls() {
    viewControls_ = new Fl_Group(0, 0, 10, 10);
    for (int i = 0; i < 3; ++i)
        controlButtons_[i] = new statusButton(0, 0, 10, 10, kViewControlButtons[i]);
    zoomBar_ = new stepScrollbar(0, 0, 10, 10, kZoomBar);
    vSpinBar_ = new stepScrollbar(0, 0, 10, 10, kVerticalSpinBar);
    viewControls_->end();
    viewControls_->resizable(nullptr);
}

void mainWindow::BuildCommandBar() {
    commandBar_ = new Fl_Group(0, 0, 10, kCommandBarHeight);
    for (int i = 0; i < 7; ++i)
        barButtons_[i] = new statusButton(0, 0, 10, 10, kCommandBarButtons[i]);
    hSpinBar_ = new stepScrollbar(0, 0, 10, 10, kHorizontalSpinBar);
    commandBar_->end();
    commandBar_->resizable(nullptr);
}

void mainWindow::BuildPromptArea() {
    promptArea_ = new Fl_Group(0, 0, 10, kPromptAreaHeight);
    promptArea_->box(FL_FLAT_BOX);
    prompts_ = std::make_unique<promptWindows>(
        8, 2, 100, [this](const std::string& text) { SetStatusLine(text); }, services_);
    promptArea_->end();
    promptArea_->resizable(nullptr);
}

void mainWindow::BuildViewArea() {
    viewGroup_ = new Fl_Group(0, 0, 640, 480);
    viewGroup_->box(FL_FLAT_BOX);
    viewGroup_->color(FL_BLACK);
    views_[0] = new viewWindow(0, 0, 640, 480, area_.View(0), "PERSPECTIVE", services_.measures,
                               services_.recording);
    views_[1] = new viewWindow(0, 0, 640, 480, area_.View(1), "X-Y ORTHOGRAPHIC",
                               services_.measures, services_.recording);
    viewGroup_->end();
    viewGroup_->resizable(nullptr);
    area_.SetPorts(this, views_[0], views_[1]);
}

void mainWindow::LayOut() {
    const int W = w(), H = h();
    const int columnW = CharWidths(services_.measures, kMenuColumnCharWidths);
    const int statusH = StatusBarHeight(services_.measures);
    const int left = W - columnW > 100 ? W - columnW : 100;
    column_->resize(left, 0, columnW, H - statusH);
    statusBar_->resize(0, H - statusH, W, statusH);
    objectStrip_->resize(0, 0, left, kObjectStripHeight);
    LayOutObjectStrip(0, 0, left);
    const int promptY = H - statusH - kPromptAreaHeight;
    promptArea_->resize(0, promptY, left, kPromptAreaHeight);
    prompts_->LayOut(8, promptY + 2, left - 16);
    const int barY = promptY - kCommandBarHeight;
    commandBar_->resize(0, barY, left, kCommandBarHeight);
    LayOutCommandBar(0, barY, left);
    const int controlsW = ControlSide(services_.measures) + 4;
    const int middleH = barY - kObjectStripHeight;
    viewControls_->resize(left - controlsW, kObjectStripHeight, controlsW, middleH);
    LayOutViewControls(left - controlsW, kObjectStripHeight, controlsW, middleH);
    viewGroup_->resize(0, kObjectStripHeight, left - controlsW, middleH);
    area_.Resize(left - controlsW, middleH);
    if (list_->IsOpen()) list_->redraw();
    redraw();
}

// The strip's buttons are 7 character widths wide, or wider when the widest label needs it in
// the bold button font: its text, the button's frame and 4 pixels of face on each side.
int StripButtonWidth(const fontMeasures& m) {
    int widest = 0;
    for (const fixedButton& b : kObjectStripButtons)
        widest = std::max(widest, BoldTextWidth(b.label));
    return std::max(CharWidths(m, 7), widest + Fl::box_dw(FL_UP_BOX) + 8);
}

void mainWindow::LayOutObjectStrip(int x, int y, int) {
    const int buttonW = StripButtonWidth(services_.measures), h = kObjectStripHeight - 8;
    int cx = x + 4;
    const int widths[] = {buttonW, CharWidths(services_.measures, 8), buttonW,
                          CharWidths(services_.measures, 29), buttonW};
    Fl_Widget* parts[] = {stripButtons_[0], objectName_, stripButtons_[1], frameText_,
                          stripButtons_[2]};
    for (int i = 0; i < 5; ++i) {
        parts[i]->resize(cx, y + 4, widths[i], h);
        cx += widths[i] + 4;
    }
}

void mainWindow::LayOutViewControls(int x, int y, int, int) {
    const int s = ControlSide(services_.measures), t = ScrollWidth();
    for (int i = 0; i < 3; ++i) controlButtons_[i]->resize(x + 3, y + 3 + i * s, s, s);
    zoomBar_->resize(x + 2, y + 3 * s + 8, t + 2, 2 * t + 1);
    vSpinBar_->resize(x + 2, y + 3 * s + 2 * t + 17, t + 2, kSpinBarLength);
}

void mainWindow::LayOutCommandBar(int x, int y, int w) {
    const int buttonW = CharWidths(services_.measures, 7) + 8;
    for (int i = 0; i < 7; ++i)
        barButtons_[i]->resize(x + 8 + i * buttonW, y + 3, buttonW,
                               LineHeight(services_.measures) + 3);
    hSpinBar_->resize(x + w - 202, y + 3, kSpinBarLength, ScrollWidth());
}

}  // namespace tarn
