// The installed projection port and decoration context.
#include "display/persp_dpy.h"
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
// Stays null while nothing is installed, rather than pointing at the null port, so that
// SetProjectionPort can report that there was no previous one.
projectionPort* gProjection = nullptr;

}  // namespace

// The pointer is stored without ownership, so the port must outlive its installation; passing null
// brings the null port back.
projectionPort* SetProjectionPort(projectionPort* port) {
    projectionPort* old = gProjection;
    gProjection = port;
    return old;
}

projectionPort& ProjectionPort() { return gProjection ? *gProjection : gNullProjection; }

}  // namespace tarn
