// The session-script parser: whatever it reads that a script line can hold (ScriptCanHold: no
// carriage return or line feed in a text) must write as a script that reads back to the same
// actions, with no error.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/session_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarn;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const parsedScript parsed = ParseSessionScript(text);
    std::vector<sessionAction> held;
    for (const sessionAction& a : parsed.actions)
        if (ScriptCanHold(a)) held.push_back(a);
    const parsedScript again = ParseSessionScript(WriteSessionScript(held));
    TARN_FUZZ_CHECK(again.Ok());
    TARN_FUZZ_CHECK(again.actions == held);
    return 0;
}
