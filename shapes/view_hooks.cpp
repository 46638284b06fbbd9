#include "shapes/view_hooks.h"

#include <utility>

#include "shapes/shape.h"
#include "shapes/world.h"

namespace tarn {

void viewHooks::Refresh() {
    if (batches_ > 0) {
        refreshDue_ = true;
        return;
    }
    if (refresh_) refresh_();
}

std::unique_ptr<shape> viewHooks::MakeBoundShape(const vector3& lengths,
                                                 const frame& placement) const {
    if (!boundMaker_) return nullptr;
    return boundMaker_(lengths, placement);
}

refreshBatch::refreshBatch(viewHooks& views) : views_(views) { ++views_.batches_; }

refreshBatch::~refreshBatch() {
    if (--views_.batches_ > 0 || !views_.refreshDue_) return;
    views_.refreshDue_ = false;
    views_.Refresh();
}

void RefreshViewsOf(const shape& s) {
    if (s.homeP != nullptr) s.homeP->Views().Refresh();
}

}  // namespace tarn
