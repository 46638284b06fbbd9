// The display of the polyhedral body tests: screen pixel = (x * 100, height - y * 100) with
// width = height = 400, depth -z; the view direction (orthographic) or eye (perspective)
// decides facing, and accept, when set, rejects the world points it answers false for.
#pragma once

#include "tests/support/fake_display.h"
#include "tests/support/recording_context.h"
#include "tests/support/recording_device.h"

namespace tarn::testing {

class fakeBodyDisplay : public test::fakeDisplay {
public:
    fakeBodyDisplay() {
        width = 400;
        height = 400;
        scale = 4;
    }
};

}  // namespace tarn::testing
