// Typed answers: the input's lines answer a round of every kind of typed question in turn. A
// number accepted must be offered back as the default of the same question and, kept, give the
// same number again (floats to the three decimals the default shows); nothing may fail.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/dialogue/dialogue.h"

namespace {

using namespace tarn;

// Answers the question with the default it offers.
class keepingDialogue : public dialoguePort {
public:
    keepingDialogue() : previous_(SetDialoguePort(this)) {}
    ~keepingDialogue() override { SetDialoguePort(previous_); }
    void ShowMessage(const std::string&) override {}
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    int AskYesNo(const std::string&) override { return kNo; }
    int AskLine(const std::string&, std::string&) override {
        return asked_++ == 0 ? kAnswered : kCancelled;
    }
    bool CanAnswer() const override { return asked_ == 0; }

private:
    dialoguePort* previous_;
    int asked_ = 0;
};

bool SameShown(float kept, float v) {
    if (!std::isfinite(v)) return true;  // the default of an infinite value is not a number
    return std::fabs(kept - v) <= 0.0005f + std::fabs(v) * 1e-6f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size && lines.size() < 64; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        fuzz::quietDialogue quiet;
        quiet.Queue(lines[i]);
        switch (i % 7) {
            case 0: {
                int v = 7;
                if (!AskInt("n", v)) break;
                int kept = v;
                keepingDialogue keep;
                TARN_FUZZ_CHECK(AskInt("n", kept) && kept == v);
                break;
            }
            case 1: {
                float v = 1.5f;
                if (!AskFloat("f", v)) break;
                float kept = v;
                keepingDialogue keep;
                TARN_FUZZ_CHECK(AskFloat("f", kept) && SameShown(kept, v));
                break;
            }
            case 2: {
                int a = 1, b = 2;
                if (!AskTwoInts("ab", a, b)) break;
                int ka = a, kb = b;
                keepingDialogue keep;
                TARN_FUZZ_CHECK(AskTwoInts("ab", ka, kb) && ka == a && kb == b);
                break;
            }
            case 3: {
                float a = 1, b = 2;
                if (!AskTwoFloats("ab", a, b)) break;
                float ka = a, kb = b;
                keepingDialogue keep;
                TARN_FUZZ_CHECK(AskTwoFloats("ab", ka, kb) && SameShown(ka, a) && SameShown(kb, b));
                break;
            }
            case 4: {
                float x = 0, y = 0, z = 0;
                AskVector3("v", x, y, z);
                break;
            }
            case 5: {
                const char c = AskChoice("c", 'Y', 'N');
                TARN_FUZZ_CHECK(c == 'Y' || c == 'N');
                break;
            }
            default: {
                std::string text = "t";
                if (AskText("t", text)) TARN_FUZZ_CHECK(!text.empty());
                break;
            }
        }
    }
    return 0;
}
