#include "commands/object_state.h"

#include <algorithm>

#include "display/view_area.h"
#include "shapes/curves/ellipse.h"
#include "shapes/gdi_device.h"
#include "shapes/world.h"

namespace tarn {

objectCommandState::objectCommandState() : dial(MakeCircle(kDialRadius, kDialSegments)) {
    dial->SetDomain(0.0f, 6.283185f);
    dial->SetLineStyle(kPenDot);
    dial->MakeBody();
}

// A rotation dial still drawn in the views reaches this record: it goes with it.
objectCommandState::~objectCommandState() {
    if (dialDisplay != nullptr && dialArea != nullptr) dialArea->commandOverlay = nullptr;
}

// Compares addresses and does not dereference s.
shape* Alive(const world& w, shape* s) {
    if (s == nullptr) return nullptr;
    if (s == w.worldP.get()) return s;
    return std::find(w.worldShapes.begin(), w.worldShapes.end(), s) != w.worldShapes.end()
               ? s
               : nullptr;
}

}  // namespace tarn
