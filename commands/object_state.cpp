#include "commands/object_state.h"

#include <algorithm>

#include "display/gdi_device.h"
#include "shapes/curves/ellipse.h"
#include "shapes/world.h"

namespace tarn {

objectCommandState::objectCommandState() : dial(MakeCircle(kDialRadius, kDialSegments)) {
    dial->SetDomain(0.0f, 6.283185f);
    dial->SetLineStyle(kPenDot);
    dial->MakeBody();
}

objectCommandState::~objectCommandState() = default;

shape* Alive(const world& w, shape* s) {
    if (s == nullptr) return nullptr;
    if (s == w.worldP.get()) return s;
    return std::find(w.worldShapes.begin(), w.worldShapes.end(), s) != w.worldShapes.end()
               ? s
               : nullptr;
}

}  // namespace tarn
