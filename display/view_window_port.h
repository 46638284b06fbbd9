// What the window layer provides for the views: one viewWindowPort per view window and one
// viewAreaPort for the area that holds them. Tests implement both with recorders.
#pragma once

namespace tarn {

class viewWindowPort {
public:
    virtual ~viewWindowPort() = default;
    virtual void Show() = 0;  // shows the window without activating it
    virtual void Hide() = 0;
    // Places the window at (x, y) of the view area with the given size in pixels.
    virtual void Place(int x, int y, int width, int height) = 0;
    virtual void DrawCaption(bool active) = 0;
    // Makes the view's GL context current; false when that fails.
    virtual bool MakeCurrent() = 0;
    // Asks for a repaint of the whole window, frame included.
    virtual void Invalidate() = 0;
};

class viewAreaPort {
public:
    virtual ~viewAreaPort() = default;
    // Repaints the view area and its children at once.
    virtual void RepaintNow() = 0;
    // Puts the zoom control back to 80 and both spin controls to 50.
    virtual void ResetCameraControls() = 0;
};

// The ports of a view or an area the window layer has not given any: nothing is shown, and the
// context is always current. Each view and area keeps its own.
class nullViewWindowPort final : public viewWindowPort {
public:
    void Show() override {}
    void Hide() override {}
    void Place(int, int, int, int) override {}
    void DrawCaption(bool) override {}
    bool MakeCurrent() override { return true; }
    void Invalidate() override {}
};

class nullViewAreaPort final : public viewAreaPort {
public:
    void RepaintNow() override {}
    void ResetCameraControls() override {}
};

}  // namespace tarn
