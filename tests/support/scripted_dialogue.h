// A dialogue port for tests: answers questions from a queue and records everything shown.
//
// Construct one in a test (it installs itself and restores the previous port when destroyed),
// queue the answers of the questions the code under test will ask, run the code, then check
// the log. A question with no queued answer, or with an answer of the wrong kind (Yes/No for a
// typed question, a text for a Confirm), is a test failure: it is reported with the question's
// text and answered with a cancel or NO, and the wrong answer is used up. Once a question has
// found the queue empty the port reports that it can no longer answer, so AskChoice stops
// insisting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "shell/dialogue/dialogue.h"

namespace tarn {

class scriptedDialogue : public dialoguePort {
public:
    scriptedDialogue();
    ~scriptedDialogue() override;
    scriptedDialogue(const scriptedDialogue&) = delete;
    scriptedDialogue& operator=(const scriptedDialogue&) = delete;

    // Queue the answers of the questions to come, in order (chainable).
    // An AskLine answer: the text replaces the offered default.
    scriptedDialogue& Answer(std::string text);
    // An AskLine answer that accepts the offered default.
    scriptedDialogue& KeepDefault();
    // Cancels an AskLine question.
    scriptedDialogue& Cancel();
    // Answers a colour chooser with rgb (red in the lowest byte); Cancel cancels it.
    scriptedDialogue& Colour(std::uint32_t rgb);
    // Answers a Confirm.
    scriptedDialogue& Yes();
    scriptedDialogue& No();

    enum channel { kMessage, kStatus, kQuestion, kConfirm, kBeep, kColourChooser };
    // offered: the default shown with an AskLine question, the preselected colour of a colour
    // chooser as "r,g,b" (empty otherwise).
    struct entry {
        channel ch;
        std::string text;
        std::string offered;
    };
    const std::vector<entry>& Log() const;
    // Texts shown with Message, in order.
    std::vector<std::string> Messages() const;
    // Status-line texts, in order.
    std::vector<std::string> Statuses() const;
    // Texts of the questions asked (AskLine and Confirm), in order.
    std::vector<std::string> Questions() const;
    // The default offered with each AskLine question, in order.
    std::vector<std::string> Defaults() const;
    // The last status-line text; "" when none was shown.
    std::string LastStatus() const;
    // Explicit Beep() calls since the last Clear (Message beeps on its own and is not counted).
    int Beeps() const;
    // Queued answers not used yet.
    size_t Pending() const;
    // Forgets the log (not the queue).
    void Clear();

    // --- dialoguePort ---
    void ShowMessage(const std::string& text) override;
    void ShowStatus(const std::string& text) override;
    void Beep() override;
    int AskYesNo(const std::string& text) override;
    int AskLine(const std::string& text, std::string& answer) override;
    int AskColour(const std::string& title, std::uint32_t& rgb) override;
    bool CanAnswer() const override;

private:
    enum answerKind { kText, kKeep, kCancel, kYesAnswer, kNoAnswer, kColourAnswer };
    struct answer {
        answerKind kind;
        std::string text;
        std::uint32_t rgb = 0;
    };
    scriptedDialogue& Queue(answerKind kind, std::string text = {});
    std::vector<std::string> Texts(channel ch) const;

    dialoguePort* previous_ = nullptr;
    std::deque<answer> queue_;
    std::vector<entry> log_;
    bool exhausted_ = false;
};

}  // namespace tarn
