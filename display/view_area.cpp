#include "display/view_area.h"

#include "display/display_math.h"
#include "display/ortho_dpy.h"
#include "display/persp_dpy.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

viewArea::viewArea(frameShapeMaker makeFrame) : areaPort_(&noArea_) {
    views[0] = std::make_unique<tarnVuport>(0, std::make_unique<perspDpy>(640, 480, makeFrame),
                                            StandardCamera());
    views[1] =
        std::make_unique<tarnVuport>(1, std::make_unique<orthoDpy>(640, 480), OrthographicCamera());
    for (auto& v : views) v->areaP = this;
    world.SetViewDisplays(
        [this](const std::function<void(display&)>& project) { ForEachShownDisplay(project); });
}

void viewArea::SetPorts(viewAreaPort* area, viewWindowPort* view0, viewWindowPort* view1) {
    areaPort_ = area ? area : &noArea_;
    views[0]->SetWindowPort(view0);
    views[1]->SetWindowPort(view1);
}

void viewArea::SetDrawHook(const tarnVuport::drawHook& hook) {
    for (auto& v : views) v->draw = hook;
}

void viewArea::Resize(int w, int h) {
    clientWidth = w;
    clientHeight = h;
    ResetViewSizes();
}

void viewArea::LayOutOne() {
    for (auto& v : views) {
        v->Window().Place(0, 0, clientWidth, clientHeight);
        // The view about to be hidden is sized as well, so ActivateView can later swap the two
        // without a new layout.
        v->Display().SetViewport(1, clientWidth, clientHeight);
    }
    views[1 - active]->Window().Hide();
    ActiveView().Window().Show();
    if (!ActiveView().Window().MakeCurrent()) Message("OpenGL error in ResetViewSizes!");
}

// View 0 takes the top H/2 + 1 rows and view 1 the H - H/2 rows below, H = height - 1.
void viewArea::LayOutTwo() {
    const int h = clientHeight - 1;
    // The two heights add up to clientHeight: 480 rows split into 240 and 240, 481 into 241 and
    // 240.
    const int top = h / 2 + 1, bottom = h - h / 2;
    views[0]->Window().Place(0, 0, clientWidth, top);
    views[0]->Display().SetViewport(0, clientWidth, top);
    views[1]->Window().Place(0, top, clientWidth, bottom);
    views[1]->Display().SetViewport(0, clientWidth, bottom);
    views[1 - active]->Window().Show();
    ActiveView().Window().Invalidate();
}

void viewArea::ResetViewSizes() {
    if (numViews == 1)
        LayOutOne();
    else if (numViews == 2)
        LayOutTwo();
    else
        Message("ResetViewSizes not implemented for > 2 views!");
    repaintAll = 1;
}

void viewArea::SetNumberOfViews(int n) {
    if (n == numViews) return;
    numViews = n;
    ResetViewSizes();
    areaPort_->RepaintNow();
}

void viewArea::ChooseNumberOfViews() {
    if (!viewsMayChange) {
        DialoguePort().Beep();
        return;
    }
    const char c = AskChoice("Enter number of views (1 or 2): ", '1', '2');
    // Any other answer leaves the layout as it is.
    if (c == '1' || c == '2') SetNumberOfViews(c - '0');
}

// Also works when i is already active: old and now are then the same view, which is hidden and
// shown again, and its caption ends up marked because the unmarking comes first.
void viewArea::ActivateView(int i) {
    tarnVuport& old = ActiveView();
    active = i;
    tarnVuport& now = ActiveView();
    bool current = true;
    if (numViews == 1) {
        old.Window().Hide();
        now.Window().Show();
        current = now.Window().MakeCurrent();
        areaPort_->RepaintNow();
    } else {
        current = now.Window().MakeCurrent();
    }
    old.Window().DrawCaption(false);
    now.Window().DrawCaption(true);
    if (!current) Message("OpenGL error in ActivateView!");
}

bool viewArea::ActivateNextView() {
    if (!viewsMayChange) return false;
    ActivateView((active + 1) % 2);
    return true;
}

bool viewArea::ActivateClickedView(int i) {
    if (numViews != 2 || !viewsMayChange || i == active) return false;
    ActivateView(i);
    return true;
}

void viewArea::SaveViews() {
    savedNumViews = numViews;
    savedActive = active;
}

// The lock set at the end also refuses a second call before RestoreViews, so the saved layout
// cannot be overwritten by the temporary one.
bool viewArea::UseXYViewOnly() {
    if (!viewsMayChange) return false;
    SaveViews();
    if (numViews == 2) {
        // View 1 is activated before the count drops to one, because LayOutOne shows whichever
        // view is active.
        if (active != 1) ActivateView(1);
        SetNumberOfViews(1);
    } else if (active != 1) {
        ActivateView(1);
    }
    viewsMayChange = 0;
    return true;
}

void viewArea::RestoreViews() {
    if (savedNumViews != numViews) {
        // The active index is switched by hand here, since ActivateView would first swap and
        // repaint the windows in the layout that is about to be replaced.
        if (savedActive != active) {
            ActiveView().Window().DrawCaption(false);
            active = savedActive;
            ActiveView().Window().DrawCaption(true);
        }
        SetNumberOfViews(savedNumViews);
        // The view made active again may be the one the single-view layout hid.
        ActiveView().Window().Show();
        // LayOutTwo makes no context current; Refresh does so for each view and leaves the active
        // view's context current.
        Refresh();
    } else {
        ActivateView(savedActive);
    }
    viewsMayChange = 1;
}

bool viewArea::RestoreStandardView() {
    if (!viewsMayChange) {
        DialoguePort().Beep();
        return false;
    }
    SaveViews();
    views[0]->SetViewCamera(StandardCamera());
    if (active == 0) {
        views[0]->Redraw();
    } else {
        ActivateView(0);
        // With one view ActivateView has already asked for a repaint; with two it only makes the
        // context current, so the new camera needs this redraw to be seen.
        if (numViews == 2) views[0]->Redraw();
    }
    areaPort_->ResetCameraControls();
    return true;
}

void viewArea::Refresh() {
    if (numViews == 1) {
        ActiveView().Redraw();
        return;
    }
    tarnVuport& inactive = *views[1 - active];
    bool current = inactive.Window().MakeCurrent();
    inactive.Redraw();
    // MakeCurrent stands on the left of && so that it runs even when the first switch failed;
    // either failure then leads to the one message below.
    current = ActiveView().Window().MakeCurrent() && current;
    ActiveView().Redraw();
    if (!current) Message("OpenGL error in Refresh!");
}

void viewArea::ForEachShownDisplay(const std::function<void(display&)>& project) {
    if (numViews == 2) project(views[1 - active]->Display());
    project(ActiveView().Display());
}

}  // namespace tarn
