// The session-script parser: whatever it reads must write as a script that reads back to the
// same actions, with no error.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "shell/session_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarn;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const parsedScript parsed = ParseSessionScript(text);
    const parsedScript again = ParseSessionScript(WriteSessionScript(parsed.actions));
    TARN_FUZZ_CHECK(again.Ok());
    TARN_FUZZ_CHECK(again.actions == parsed.actions);
    return 0;
}
