// Listing block and world image part common to every parametric surface.
#include <cmath>
#include <ostream>

#include "shapes/image_io.h"
#include "shapes/surfaces/psurface.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// --- listing ---

void psurface::PrintBody(std::ostream& out) const {
    renderShape::PrintBody(out);
    out << "  dom2d : (u0,u1) x (v0,v1)\n";
    out << "          " << u0 << " , " << u1 << " ) , (" << v0 << " , " << v1 << " )\n";
    out << "  res2d (ures,vres) :  " << ures << " , " << vres << "\n";
    out << "  spcng :  " << SpacingText(spcng) << "\n";
    out << "  trimP :  ";
    if (trimP) {
        Message("Cannot write trim data yet!");
        out << "NONNULL\n";
    } else {
        out << "NULL\n";
    }
    out << "  bodyP :  ";
    if (!bodyP) {
        out << "NULL\n";
        return;
    }
    out << "\n";
    bodyP->Print(out);
}

// --- world image ---

bool psurface::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    WriteRenderShapeImage(out, identity);
    out.F32(u0);
    out.F32(u1);
    out.F32(v0);
    out.F32(v1);
    out.I32(ures);
    out.I32(vres);
    out.I32(spcng);
    out.Link(trimP != nullptr);
    // The seven 4-byte values and two references written here fill the 36 bytes 188-223, so a
    // class's own fields start at 224. ReadRawImage must take them in the same order.
    return out.Link(bodyP != nullptr);
}

// Reads the psurface fields into locals and stores them only after the checks, so refused values
// do not reach the domain or the resolutions. The body reference is read just to move past it,
// since ImaBodyRestored drops the body anyway.
bool psurface::ReadRawImage(imageReader& in) {
    float d[4] = {0, 0, 0, 0};
    std::int32_t ur = 0, vr = 0, spacing = 0;
    bool trim = false, body = false;
    if (!ReadRenderShapeImage(in)) return false;
    for (float& f : d) in.F32(f);
    in.I32(ur);
    in.I32(vr);
    in.I32(spacing);
    in.Link(trim);
    if (!in.Link(body)) return false;
    for (float f : d)
        if (!std::isfinite(f)) return false;
    // Both bounds matter: 4096 x 4096 keeps to the limit per direction but needs 4097 * 4097 =
    // 16785409 points, more than the 4194304 allowed, and is refused.
    if (!SurfaceResOk(ur, vr)) return false;
    u0 = d[0];
    u1 = d[1];
    v0 = d[2];
    v1 = d[3];
    ures = ur;
    vres = vr;
    spcng = spacing;
    storedTrim_ = trim;
    return true;
}

bool psurface::Save(imageWriter& out) const {
    if (!renderShape::Save(out)) return false;
    if (trimP) Message("Cannot write trim data yet!");
    return out.Ok();
}

bool psurface::ImaBodyRestored(imageReader& in) {
    if (!renderShape::ImaBodyRestored(in)) return false;
    bodyP.reset();
    if (!storedTrim_) return true;
    // The announced bytes must be consumed although they are not used, or the next read from the
    // image would start inside them.
    std::uint8_t skipped[kTrimDataSize];
    if (!in.Bytes(skipped, sizeof skipped)) {
        Message("Error restoring trimData!");
        return false;
    }
    trimP.reset();
    Message("Cannot read trim data in psurface yet!");
    return true;
}

bool psurface::WriteSurfaceRecord(imageWriter& out, std::uint8_t code, const char* name) const {
    out.U8(code);
    WriteRawImage(out, code);
    if (!out.Ok() || !Save(out)) {
        Message(std::string("Error saving ") + name + "!");
        return false;
    }
    return true;
}

// The lambda calls ReadRawImage virtually, so a class that overrides it has its own fields read as
// well.
bool psurface::RestoreRecord(imageReader& in, const char* name) {
    return RestoreShapeRecord(*this, in, name, [&] { return ReadRawImage(in); });
}

}  // namespace tarn
