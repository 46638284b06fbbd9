// What every fuzz target shares: a dialogue port that shows nothing and answers from a queue,
// and a check that stops the run with a message when an invariant of the target does not hold
// (libFuzzer then keeps the input as a finding; the replay program fails).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "shell/dialogue/dialogue.h"

#define TARN_FUZZ_CHECK(condition)                                                     \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, \
                         #condition);                                                  \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

namespace tarn::fuzz {

// The most alerts one input may raise. Each alert waits for the user, so a reader tells what is
// wrong with an input in a few of them, however long the input is; a reader that raises one per
// element of a forged list holds the user for as long as the list.
inline constexpr int kMostMessages = 64;

// Messages and status texts are counted, not shown; typed questions take the queued answers
// in order, then are cancelled, and the port then says it cannot answer; Confirm says NO.
class quietDialogue : public dialoguePort {
public:
    quietDialogue() : previous_(SetDialoguePort(this)) {}
    ~quietDialogue() override { SetDialoguePort(previous_); }
    quietDialogue(const quietDialogue&) = delete;
    quietDialogue& operator=(const quietDialogue&) = delete;

    void Queue(std::string answer) { answers_.push_back(std::move(answer)); }

    void ShowMessage(const std::string&) override { ++messages; }
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    int AskYesNo(const std::string&) override { return kNo; }
    int AskLine(const std::string&, std::string& answer) override {
        if (answers_.empty()) {
            exhausted_ = true;
            return kCancelled;
        }
        answer = std::move(answers_.front());
        answers_.pop_front();
        return kAnswered;
    }
    bool CanAnswer() const override { return !exhausted_; }

    int messages = 0;

private:
    dialoguePort* previous_;
    std::deque<std::string> answers_;
    bool exhausted_ = false;
};

}  // namespace tarn::fuzz
