// The installed projection port and frame-object seam.
#include "display/frame_object_seam.h"
#include "display/projection_port.h"

namespace tarn {

namespace {

class nullProjectionPort final : public projectionPort {
public:
    void Viewport(int, int, int, int) override {}
    void LoadProjectionIdentity() override {}
    void Frustum(double, double, double, double, double, double) override {}
    void Ortho(double, double, double, double, double, double) override {}
    void MultMatrix(const float*) override {}
};

nullProjectionPort gNullProjection;
projectionPort* gProjection = nullptr;
frameObjectSeam* gFrameSeam = nullptr;

}  // namespace

projectionPort* SetProjectionPort(projectionPort* port) {
    projectionPort* old = gProjection;
    gProjection = port;
    return old;
}

projectionPort& ProjectionPort() { return gProjection ? *gProjection : gNullProjection; }

frameObjectSeam* SetFrameObjectSeam(frameObjectSeam* seam) {
    frameObjectSeam* old = gFrameSeam;
    gFrameSeam = seam;
    return old;
}

frameObjectSeam* FrameObjectSeam() { return gFrameSeam; }

}  // namespace tarn
