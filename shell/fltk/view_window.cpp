#include "shell/fltk/view_window.h"

#include <FL/Fl.H>

#include "display/view_area.h"
#include "render/gl_state.h"
#include "render/view_window_gl.h"
#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/session_recording.h"

namespace tarn {

namespace {

// The colour fl_rgb_color gives, as a constant.
constexpr Fl_Color Rgb(unsigned r, unsigned g, unsigned b) {
    return r || g || b ? static_cast<Fl_Color>(((r << 8 | g) << 8 | b) << 8) : FL_BLACK;
}

constexpr Fl_Color kActiveCaption = Rgb(0, 0, 128);
constexpr Fl_Color kInactiveCaption = Rgb(128, 128, 128);
constexpr Fl_Color kActiveCaptionText = FL_WHITE;
constexpr Fl_Color kInactiveCaptionText = Rgb(212, 208, 200);

}  // namespace

// --- viewWindow ---

int viewWindow::CaptionHeight() const { return measures_.boldTextHeight + 5; }

viewWindow::viewWindow(int x, int y, int w, int h, tarnVuport& view, const char* caption,
                       const fontMeasures& measures, sessionRecording& recording)
    : Fl_Group(x, y, w, h), view_(view), measures_(measures) {
    const int ch = CaptionHeight();
    caption_ = new Fl_Box(FL_FLAT_BOX, x, y, w, ch, caption);
    caption_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    caption_->labelfont(kSansBoldFont);
    caption_->labelsize(kButtonFontSize);
    gl_ = new glView(x, y + ch, w, h - ch > 1 ? h - ch : 1, view, recording);
    end();
    resizable(gl_);
    box(FL_NO_BOX);
    DrawCaption(false);
}

gdiDevice& viewWindow::Device() { return gl_->Overlay(); }

void viewWindow::SetDrawing(sceneDrawing scene, overlayDrawing overlay) {
    gl_->SetDrawing(std::move(scene), std::move(overlay));
}

void viewWindow::SetEventSink(viewEventSink* sink) { gl_->SetEventSink(sink); }

// The items are dropped even when the view is hidden, so old crosses or rubber bands do not come
// back when it is shown again. visible_r() also checks that the parents are visible.
void viewWindow::RedrawCommanded() {
    gl_->ForgetItems();
    if (visible_r()) gl_->redraw();
}

bool viewWindow::GlUsable() const { return !gl_->ContextFailed(); }

// A refused context counts as drawn, so code waiting for the first drawing does not wait for one
// that cannot come.
bool viewWindow::Drawn() const { return gl_->ContextMade() || gl_->ContextFailed(); }

void viewWindow::Show() {
    show();
    gl_->show();
}

void viewWindow::Hide() {
    gl_->hide();
    hide();
}

// (x, y) are in the view area, whose group holds this window.
void viewWindow::Place(int x, int y, int width, int height) {
    // FLTK places widgets relative to the enclosing window, not the group, so the area's origin is
    // added: in an area at (100, 30), a view placed at (0, 240) goes to (100, 270).
    Fl_Widget* area = parent();
    const int ax = area ? area->x() : 0, ay = area ? area->y() : 0;
    resize(ax + x, ay + y, width, height);
    const int ch = CaptionHeight();
    caption_->resize(ax + x, ay + y, width, ch);
    gl_->resize(ax + x, ay + y + ch, width, height - ch > 1 ? height - ch : 1);
}

void viewWindow::DrawCaption(bool active) {
    active_ = active;
    caption_->color(active ? kActiveCaption : kInactiveCaption);
    caption_->labelcolor(active ? kActiveCaptionText : kInactiveCaptionText);
    caption_->redraw();
}

bool viewWindow::MakeCurrent() {
    // False means that the context was refused. A window not yet shown gives true without any
    // context being made current.
    if (!gl_->shown() || gl_->ContextFailed()) return !gl_->ContextFailed();
    gl_->make_current();
    return true;
}

void viewWindow::Invalidate() {
    redraw();
    gl_->redraw();
}

// --- glView ---

glView::glView(int x, int y, int w, int h, tarnVuport& view, sessionRecording& recording)
    : Fl_Gl_Window(x, y, w, h), view_(view), recording_(recording), overlay_([this] { redraw(); }) {
    mode(FL_RGB8 | FL_DOUBLE | FL_DEPTH);
    end();
}

void glView::SetDrawing(sceneDrawing scene, overlayDrawing overlay) {
    scene_ = std::move(scene);
    labels_ = std::move(overlay);
    redraw();
}

// Background black, foreground white, counter-clockwise front faces, back faces culled.
void glView::SetUpContext() {
    // Called from draw(), when FLTK has already tried to make the context, so a null context here
    // means that it was refused.
    contextMade_ = context() != nullptr;
    contextFailed_ = !contextMade_;
    if (contextMade_) InitViewContext();
}

// The display's viewport follows the GL window, which is the view window less its caption.
void glView::MatchViewport() {
    display& d = view_.Display();
    // The display is told of a new size only when it differs, while the GL viewport is set at each
    // drawing.
    if (d.width != w() || d.height != h()) d.SetViewport(d.fullPane, w(), h());
    SetWindowViewport(w(), h());
}

// valid() is false at the first drawing and again after a resize, so the context's settings are
// also renewed then. The overlay's drawing flag spans both the scene and the overlay pass.
void glView::draw() {
    if (!valid()) SetUpContext();
    MatchViewport();
    overlay_.SetDrawing(true);
    if (scene_) {
        scene_(view_);
    } else {
        ClearViewBuffers();
    }
    OverlayPass();
    overlay_.SetDrawing(false);
}

void glView::OverlayPass() {
    overlay_.Pass(w(), h(), [this](gdiDevice& device) {
        if (labels_) labels_(view_, device);
    });
}

// Without a sink the event counts as unused and the result is false.
bool glView::SendEvent(const viewEvent& e) {
    return sink_ && sink_->HandleViewEvent(view_.index, e);
}

int glView::handle(int event) {
    viewEvent e;
    e.x = Fl::event_x();
    e.y = Fl::event_y();
    e.leftHeld = (Fl::event_state() & FL_BUTTON1) != 0;
    switch (event) {
        case FL_ENTER:
            return 1;
        case FL_MOVE:
        case FL_DRAG:
            e.kind = viewEventKind::move;
            SendEvent(e);
            return 1;
        case FL_PUSH:
            if (Fl::event_button() == FL_LEFT_MOUSE) {
                if (Fl::event_clicks() > 0) {
                    e.kind = viewEventKind::doubleClick;
                    recording_.DoubleClick(view_.index, e.x, e.y);
                } else {
                    recording_.LeftDown(view_.index, e.x, e.y);
                    // The mouse modes decide themselves whether the press activates
                    // the view; without them a press only does that.
                    e.kind = viewEventKind::leftDown;
                    if (!sink_ && view_.areaP) view_.areaP->ActivateClickedView(view_.index);
                }
            } else if (Fl::event_button() == FL_RIGHT_MOUSE) {
                e.kind = viewEventKind::rightDown;
                recording_.RightClick(view_.index, e.x, e.y);
                e.leftHeld = (Fl::event_state() & FL_BUTTON1) != 0;
            } else {
                return 1;
            }
            SendEvent(e);
            return 1;
        case FL_RELEASE:
            if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
            e.kind = viewEventKind::leftUp;
            recording_.LeftUp(view_.index, e.x, e.y);
            SendEvent(e);
            return 1;
        default:
            return Fl_Gl_Window::handle(event);
    }
}

}  // namespace tarn
