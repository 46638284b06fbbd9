#include "shapes/discrete/dsphere.h"

#include <ostream>

#include "shapes/discrete/quadric.h"
#include "shapes/discrete/quadric_bodies.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

std::unique_ptr<shape> dsphere::Copy() const { return std::unique_ptr<shape>(new dsphere(*this)); }

void dsphere::MakeBody() { bodyP = MakeSphereBody(r, res); }

void dsphere::SetRes(int resolution) {
    SetQuadricRes(*this, res, resolution, 4, kMaxSphereRes,
                  "Invalid resolution for dsphere::SetRes");
}

// --- bounds ---

bool dsphere::PointOutside(const point3& p) const {
    // The ball is centred on the local origin, so one length comparison is enough. A point exactly
    // at distance r is not outside.
    const point3 q = InverseApplyToPoint(frameOf, p);
    return Length(q) > r;
}

bool dsphere::PointsInside(int n, const point3* points) const {
    // With r = 2 and points at distances 1 and 3, the second point ends the loop with true. No
    // points gives false.
    for (int i = 0; i < n; ++i) {
        if (PointOutside(points[i])) return true;
    }
    return false;
}

// --- listing and world images ---

void dsphere::Print(std::ostream& out) const {
    out << "Shape type:  dsphere\n";
    PrintBody(out);
}

void dsphere::PrintBody(std::ostream& out) const {
    dsurface::PrintBody(out);
    out << "\n  r  :  " << r << "\n";
    out << "  res:  " << res << "\n";
}

bool dsphere::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::dsphere);
    out.U8(code);
    WriteDsurfaceImage(out, code);
    out.F32(r);
    out.I32(res);
    // Save is skipped once the raw image has failed, and either failure gives one message.
    if (!out.Ok() || !Save(out)) {
        Message("Error saving dsphere!");
        return false;
    }
    return true;
}

bool dsphere::ReadRawImage(imageReader& in) {
    // Read into locals so that a rejected resolution leaves r and res as they were.
    float radius = 0;
    std::int32_t resolution = 0;
    if (!ReadDsurfaceImage(in) || !in.F32(radius) || !in.I32(resolution)) return false;
    if (resolution < 4 || resolution > kMaxSphereRes) return false;
    r = radius;
    res = resolution;
    return true;
}

std::unique_ptr<shape> ReadDsphereRecord(imageReader& in) {
    return RestoreRawRecord(std::make_unique<dsphere>(1.0f, 4), in, "dsphere");
}

}  // namespace tarn
