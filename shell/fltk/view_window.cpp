#include "shell/fltk/view_window.h"

#include <FL/Fl.H>
#include <FL/gl.h>

#include "display/view_area.h"
#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/session_recording.h"

namespace tarn {

namespace {

const Fl_Color kActiveCaption = fl_rgb_color(0, 0, 128);
const Fl_Color kInactiveCaption = fl_rgb_color(128, 128, 128);
const Fl_Color kActiveCaptionText = FL_WHITE;
const Fl_Color kInactiveCaptionText = fl_rgb_color(212, 208, 200);

// The window system's virtual-key number of an FLTK key, or 0.
int VirtualKey(int key) {
    if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
    if (key >= '0' && key <= '9') return key;
    switch (key) {
        case FL_Enter:
        case FL_KP_Enter:
            return kViewKeyEnter;
        case FL_Escape:
            return kViewKeyEscape;
        case ' ':
            return kViewKeySpace;
        case FL_Insert:
            return kViewKeyInsert;
        case FL_Delete:
            return kViewKeyDelete;
        default:
            return 0;
    }
}

}  // namespace

int ViewKeyCode(int flKey) { return VirtualKey(flKey); }

// --- viewWindow ---

int viewWindow::CaptionHeight() { return Measures().boldTextHeight + 5; }

viewWindow::viewWindow(int x, int y, int w, int h, tarnVuport& view, const char* caption)
    : Fl_Group(x, y, w, h), view_(view) {
    const int ch = CaptionHeight();
    caption_ = new Fl_Box(FL_FLAT_BOX, x, y, w, ch, caption);
    caption_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    caption_->labelfont(kSansBoldFont);
    caption_->labelsize(kButtonFontSize);
    gl_ = new glView(x, y + ch, w, h - ch > 1 ? h - ch : 1, view);
    end();
    resizable(gl_);
    box(FL_NO_BOX);
    DrawCaption(false);
}

gdiDevice& viewWindow::Device() { return *gl_; }

void viewWindow::SetDrawing(sceneDrawing scene, overlayDrawing overlay) {
    gl_->SetDrawing(std::move(scene), std::move(overlay));
}

void viewWindow::SetEventSink(viewEventSink* sink) { gl_->SetEventSink(sink); }

void viewWindow::RedrawCommanded() {
    gl_->ForgetItems();
    if (visible_r()) gl_->redraw();
}

bool viewWindow::GlUsable() const { return !gl_->ContextFailed(); }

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
    if (!gl_->shown() || gl_->ContextFailed()) return !gl_->ContextFailed();
    gl_->make_current();
    return true;
}

void viewWindow::Invalidate() {
    redraw();
    gl_->redraw();
}

// --- glView ---

glView::glView(int x, int y, int w, int h, tarnVuport& view)
    : Fl_Gl_Window(x, y, w, h), view_(view) {
    mode(FL_RGB8 | FL_DOUBLE | FL_DEPTH);
    end();
}

void glView::SetDrawing(sceneDrawing scene, overlayDrawing overlay) {
    scene_ = std::move(scene);
    overlay_ = std::move(overlay);
    redraw();
}

// Background black, foreground white, counter-clockwise front faces, back faces culled.
void glView::SetUpContext() {
    contextMade_ = context() != nullptr;
    contextFailed_ = !contextMade_;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glColor3ub(255, 255, 255);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
}

// The display's viewport follows the GL window, which is the view window less its caption.
void glView::MatchViewport() {
    display& d = view_.Display();
    if (d.width != w() || d.height != h()) d.SetViewport(d.fullPane, w(), h());
    glViewport(0, 0, w(), h());
}

void glView::draw() {
    if (!valid()) SetUpContext();
    MatchViewport();
    drawing_ = true;
    if (scene_) {
        scene_(view_);
    } else {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    OverlayPass();
    drawing_ = false;
}

void glView::OverlayPass() {
    BeginOverlayPass(w(), h());
    if (overlay_) overlay_(view_, *this);
    for (const overlayItem& item : items_) DrawOverlayItem(item);
    EndOverlayPass();
}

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
                    RecordDoubleClick(view_.index, e.x, e.y);
                } else {
                    RecordLeftDown(view_.index, e.x, e.y);
                    // The mouse modes decide themselves whether the press activates
                    // the view; without them a press only does that.
                    e.kind = viewEventKind::leftDown;
                    if (!sink_ && view_.areaP) view_.areaP->ActivateClickedView(view_.index);
                }
            } else if (Fl::event_button() == FL_RIGHT_MOUSE) {
                e.kind = viewEventKind::rightDown;
                RecordRightClick(view_.index, e.x, e.y);
                e.leftHeld = (Fl::event_state() & FL_BUTTON1) != 0;
            } else {
                return 1;
            }
            SendEvent(e);
            return 1;
        case FL_RELEASE:
            if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
            e.kind = viewEventKind::leftUp;
            RecordLeftUp(view_.index, e.x, e.y);
            SendEvent(e);
            return 1;
        default:
            return Fl_Gl_Window::handle(event);
    }
}

// --- gdiDevice: inside draw() the calls draw at once, outside they become overlay items ---

void glView::Add(overlayItem item) {
    if (drawing_) {
        DrawOverlayItem(item);
        return;
    }
    if (item.xorMode) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->xorMode && it->what == item.what && it->x0 == item.x0 && it->y0 == item.y0 &&
                it->x1 == item.x1 && it->y1 == item.y1) {
                items_.erase(it);
                redraw();
                return;
            }
        }
    }
    items_.push_back(std::move(item));
    redraw();
}

void glView::SetPen(int style, int width, uint32_t colour) {
    penStyle_ = style;
    penWidth_ = width < 1 ? 1 : width;
    penColour_ = colour;
}

void glView::SetXorMode(bool on) { xor_ = on; }

void glView::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void glView::LineTo(int x, int y) {
    overlayItem item;
    item.what = overlayItem::line;
    item.x0 = penX_;
    item.y0 = penY_;
    item.x1 = x;
    item.y1 = y;
    item.style = penStyle_;
    item.width = penWidth_;
    item.colour = penColour_;
    item.xorMode = xor_;
    penX_ = x;
    penY_ = y;
    Add(std::move(item));
}

void glView::SetPixel(int x, int y, uint32_t colour) {
    overlayItem item;
    item.what = overlayItem::pixel;
    item.x0 = item.x1 = x;
    item.y0 = item.y1 = y;
    item.colour = colour;
    Add(std::move(item));
}

void glView::TextOut(int x, int y, const std::string& text, uint32_t colour) {
    overlayItem item;
    item.what = overlayItem::text;
    item.x0 = item.x1 = x;
    item.y0 = item.y1 = y;
    item.colour = colour;
    item.label = text;
    Add(std::move(item));
}

}  // namespace tarn
