#include "shapes/surfaces/curve_surface.h"

#include <iomanip>
#include <ostream>
#include <string>

#include "shapes/image_io.h"
#include "shapes/record_kinds.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

std::unique_ptr<pcurve> CopyOfCurve(const pcurve* c) {
    if (!c) return nullptr;
    // Copy returns a plain shape, so its kind is confirmed before the downcast; until release()
    // the copy is freed on an early return.
    std::unique_ptr<shape> copy = c->Copy();
    if (!copy || !copy->AsPcurve()) return nullptr;
    return std::unique_ptr<pcurve>(static_cast<pcurve*>(copy.release()));
}

}  // namespace

bool CheckAuxiliaryCurve(const shape* curve) {
    const char* why = nullptr;
    if (!curve) {
        // The first matching case is the one reported. A curve that has a node counts as "world"
        // even when InWorld() is false.
        why = "NULL";
    } else if (curve->InWorld() || curve->nodeP) {
        why = "world";
    } else if (curve->afxdP) {
        why = "affixed";
    } else if (curve->boundP) {
        why = "bounded";
    }
    if (!why) return true;
    Message(std::string("Invalid auxiliary shape: ") + why);
    return false;
}

void PrintTripleLine(std::ostream& out, const char* label, const vector3& v) {
    out << label << std::setprecision(2) << std::setw(5) << v.x << "," << std::setw(5) << v.y << ","
        << std::setw(5) << v.z << ")\n"
        << std::setprecision(6);
}

curveSurface::curveSurface(float a0, float a1, float b0, float b1, int ur, int vr,
                           std::unique_ptr<pcurve> curve)
    : psurface(a0, a1, b0, b1, ur, vr, kSurfUnifrm), curveP(std::move(curve)) {
    // Tests curveP because the parameter has already been moved from and is null by now.
    CheckAuxiliaryCurve(curveP.get());
}

curveSurface::curveSurface(const curveSurface& source)
    : psurface(source), formNo(source.formNo), curveP(CopyOfCurve(source.curveP.get())) {}

curveSurface::~curveSurface() = default;

bool curveSurface::UPartials2(float u, float v, surfPartials& out) const {
    point3 s;
    vector3 su, suu;
    Eval(u, v, s);
    UPartial(u, v, su);
    const bool ok = UUPartial(u, v, suu);
    out.s = s;
    out.su = su;
    out.suu = suu;
    return ok;
}

bool curveSurface::VPartials2(float u, float v, surfPartials& out) const {
    point3 s;
    vector3 sv, svv;
    Eval(u, v, s);
    VPartial(u, v, sv);
    const bool ok = VVPartial(u, v, svv);
    out.s = s;
    out.sv = sv;
    out.svv = svv;
    return ok;
}

bool curveSurface::Save(imageWriter& out) const {
    if (!psurface::Save(out)) return false;
    // By now the psurface part is already written, so a failure here leaves an incomplete record
    // in out.
    if (!curveP) return false;
    return curveP->WriteIma(out);
}

bool curveSurface::ImaBodyRestored(imageReader& in) {
    if (!psurface::ImaBodyRestored(in)) return false;
    std::unique_ptr<shape> c = ReadCodedShapeRecord(in);
    if (!c || !c->AsPcurve()) return false;
    // Replaced only once the new record has proved to be a curve; on failure the old curve stays.
    curveP.reset(static_cast<pcurve*>(c.release()));
    return true;
}

}  // namespace tarn
