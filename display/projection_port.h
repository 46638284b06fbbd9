// The projection calls a display makes when a view is drawn, as a port: the renderer implements
// it on OpenGL (viewport, projection matrix mode, identity, frustum, ortho, matrix product),
// tests with a recorder. Whoever draws a view hands its display the port of the context it draws
// in.
#pragma once

namespace tarn {

class projectionPort {
public:
    virtual ~projectionPort() = default;
    virtual void Viewport(int x, int y, int width, int height) = 0;
    // Selects the projection matrix and loads the identity into it.
    virtual void LoadProjectionIdentity() = 0;
    virtual void Frustum(double left, double right, double bottom, double top, double nearDist,
                         double farDist) = 0;
    virtual void Ortho(double left, double right, double bottom, double top, double nearDist,
                       double farDist) = 0;
    // Multiplies the current matrix by m (sixteen floats in column order).
    virtual void MultMatrix(const float m[16]) = 0;
};

}  // namespace tarn
