// The displays' projection calls on OpenGL.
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

// The one GL projection port, installed with SetProjectionPort.
glProjectionPort& GlProjectionPort();
void InstallGlProjectionPort();

}  // namespace tarn
