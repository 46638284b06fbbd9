#include "render/retained_overlay.h"

#include <GL/gl.h>

namespace tarn {

void retainedOverlay::BeginPass(int width, int height) {
    // The attribute stack does not hold matrix contents, so both matrices are pushed separately.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    gl_.Begin(width, height);
}

void retainedOverlay::DrawItems() {
    for (const overlayItem& item : items_) Draw(item);
}

void retainedOverlay::EndPass() {
    // Undoes BeginPass in reverse. glPopMatrix works on the current matrix mode, so each pop needs
    // its mode set first; the attributes come off last and bring back the earlier matrix mode too.
    gl_.End();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void retainedOverlay::Pass(int width, int height,
                           const std::function<void(gdiDevice& device)>& labels) {
    const bool was = drawing_;
    drawing_ = true;
    BeginPass(width, height);
    if (labels) labels(*this);
    DrawItems();
    EndPass();
    drawing_ = was;
}

void retainedOverlay::Draw(const overlayItem& item) {
    gl_.SetXorMode(item.xorMode);
    switch (item.what) {
        case overlayItem::line:
            gl_.SetPen(item.style, item.width, item.colour);
            gl_.MoveTo(item.x0, item.y0);
            gl_.LineTo(item.x1, item.y1);
            break;
        case overlayItem::pixel:
            gl_.SetPixel(item.x0, item.y0, item.colour);
            break;
        case overlayItem::text:
            gl_.TextOut(item.x0, item.y0, item.label, item.colour);
            break;
    }
    if (item.xorMode) gl_.SetXorMode(false);
}

void retainedOverlay::Add(overlayItem item) {
    if (drawing_) {
        Draw(item);
        return;
    }
    // Colour, style and label are not compared. An XOR line from (10,10) to (50,40) added twice
    // leaves nothing; a third call keeps it again.
    if (item.xorMode) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->xorMode && it->what == item.what && it->x0 == item.x0 && it->y0 == item.y0 &&
                it->x1 == item.x1 && it->y1 == item.y1) {
                // The erase invalidates the iterator, so the loop must be left here. The callback
                // runs after the list has changed.
                items_.erase(it);
                if (changed_) changed_();
                return;
            }
        }
    }
    items_.push_back(std::move(item));
    if (changed_) changed_();
}

void retainedOverlay::SetPen(int style, int width, uint32_t colour) {
    penStyle_ = style;
    penWidth_ = width < 1 ? 1 : width;
    penColour_ = colour;
}

void retainedOverlay::SetXorMode(bool on) { xor_ = on; }

void retainedOverlay::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void retainedOverlay::LineTo(int x, int y) {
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
    // The pen moves to the end point, so MoveTo(0,0), LineTo(10,0), LineTo(10,5) gives a second
    // line starting at (10,0).
    penX_ = x;
    penY_ = y;
    Add(std::move(item));
}

void retainedOverlay::SetPixel(int x, int y, uint32_t colour) {
    overlayItem item;
    item.what = overlayItem::pixel;
    // Both ends get the same point, so Add's comparison of coordinates works for pixels as well.
    item.x0 = item.x1 = x;
    item.y0 = item.y1 = y;
    item.colour = colour;
    item.xorMode = xor_;
    Add(std::move(item));
}

void retainedOverlay::TextOut(int x, int y, const std::string& text, uint32_t colour) {
    overlayItem item;
    item.what = overlayItem::text;
    item.x0 = item.x1 = x;
    item.y0 = item.y1 = y;
    item.colour = colour;
    item.label = text;
    item.xorMode = xor_;
    Add(std::move(item));
}

}  // namespace tarn
