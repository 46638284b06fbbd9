// The displays' projection calls on OpenGL, into the current context (each context's renderer
// hands its own to the displays drawn there).
#pragma once

#include "display/projection_port.h"

namespace tarn {

class glProjectionPort final : public projectionPort {
public:
    void Viewport(int x, int y, int width, int height) override;
    void LoadProjectionIdentity() override;
    void Frustum(double left, double right, double bottom, double top, double nearDist,
                 double farDist) override;
    void Ortho(double left, double right, double bottom, double top, double nearDist,
               double farDist) override;
    void MultMatrix(const float m[16]) override;
};

}  // namespace tarn
