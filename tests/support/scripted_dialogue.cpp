#include "tests/support/scripted_dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace tarn {

// Instances nest like a stack: each one keeps the port it replaced, so they must be destroyed in
// reverse order of construction or a destroyed port is put back.
scriptedDialogue::scriptedDialogue() : previous_(SetDialoguePort(this)) {}

scriptedDialogue::~scriptedDialogue() { SetDialoguePort(previous_); }

scriptedDialogue& scriptedDialogue::Queue(answerKind kind, std::string text) {
    // The colour is 0 here; Colour fills it in on the entry just appended.
    queue_.push_back({kind, std::move(text), 0});
    exhausted_ = false;
    return *this;
}

scriptedDialogue& scriptedDialogue::Answer(std::string text) {
    return Queue(kText, std::move(text));
}
scriptedDialogue& scriptedDialogue::KeepDefault() { return Queue(kKeep); }
scriptedDialogue& scriptedDialogue::Cancel() { return Queue(kCancel); }
scriptedDialogue& scriptedDialogue::Colour(std::uint32_t rgb) {
    Queue(kColourAnswer);
    queue_.back().rgb = rgb;
    return *this;
}
scriptedDialogue& scriptedDialogue::Yes() { return Queue(kYesAnswer); }
scriptedDialogue& scriptedDialogue::No() { return Queue(kNoAnswer); }

const std::vector<scriptedDialogue::entry>& scriptedDialogue::Log() const { return log_; }

std::vector<std::string> scriptedDialogue::Texts(channel ch) const {
    std::vector<std::string> texts;
    for (const entry& e : log_) {
        if (e.ch == ch) texts.push_back(e.text);
    }
    return texts;
}

std::vector<std::string> scriptedDialogue::Messages() const { return Texts(kMessage); }
std::vector<std::string> scriptedDialogue::Statuses() const { return Texts(kStatus); }

// Colour choosers are left out, although they use up queued answers too.
std::vector<std::string> scriptedDialogue::Questions() const {
    std::vector<std::string> texts;
    for (const entry& e : log_) {
        if (e.ch == kQuestion || e.ch == kConfirm) texts.push_back(e.text);
    }
    return texts;
}

// A Confirm has no entry here, so indexes match those of Questions only while no Confirm was
// asked.
std::vector<std::string> scriptedDialogue::Defaults() const {
    std::vector<std::string> offered;
    for (const entry& e : log_) {
        if (e.ch == kQuestion) offered.push_back(e.offered);
    }
    return offered;
}

std::string scriptedDialogue::LastStatus() const {
    const std::vector<std::string> statuses = Statuses();
    return statuses.empty() ? std::string() : statuses.back();
}

int scriptedDialogue::Beeps() const {
    return static_cast<int>(
        std::count_if(log_.begin(), log_.end(), [](const entry& e) { return e.ch == kBeep; }));
}

size_t scriptedDialogue::Pending() const { return queue_.size(); }

// exhausted_ also survives, so CanAnswer stays false until another answer is queued.
void scriptedDialogue::Clear() { log_.clear(); }

void scriptedDialogue::ShowMessage(const std::string& text) {
    log_.push_back({kMessage, text, {}});
}

void scriptedDialogue::ShowStatus(const std::string& text) { log_.push_back({kStatus, text, {}}); }

void scriptedDialogue::Beep() { log_.push_back({kBeep, {}, {}}); }

int scriptedDialogue::AskYesNo(const std::string& text) {
    log_.push_back({kConfirm, text, {}});
    if (queue_.empty()) {
        exhausted_ = true;
        ADD_FAILURE() << "Confirm without a queued answer: \"" << text << "\"";
        return kNo;
    }
    // Copied, because pop_front destroys the element.
    const answer next = queue_.front();
    queue_.pop_front();
    if (next.kind == kYesAnswer) return kYes;
    if (next.kind != kNoAnswer) {
        ADD_FAILURE() << "Confirm \"" << text << "\" got a typed answer (\"" << next.text << "\")";
    }
    return kNo;
}

int scriptedDialogue::AskLine(const std::string& text, std::string& line) {
    // The default is logged before a typed answer can overwrite line.
    log_.push_back({kQuestion, text, line});
    if (queue_.empty()) {
        exhausted_ = true;
        ADD_FAILURE() << "Question without a queued answer: \"" << text << "\" (default \"" << line
                      << "\")";
        return kCancelled;
    }
    const answer next = queue_.front();
    queue_.pop_front();
    switch (next.kind) {
        case kText:
            // The one path that writes line; a kept default, a cancel or a failure leaves the
            // caller's text as it was.
            line = next.text;
            return kAnswered;
        case kKeep:
            return kAnswered;
        case kCancel:
            return kCancelled;
        case kYesAnswer:
        case kNoAnswer:
        case kColourAnswer:
            break;
    }
    ADD_FAILURE() << "Question \"" << text << "\" got a Yes/No or colour answer";
    return kCancelled;
}

int scriptedDialogue::AskColour(const std::string& title, std::uint32_t& rgb) {
    log_.push_back({kColourChooser, title,
                    std::to_string(rgb & 0xFF) + "," + std::to_string((rgb >> 8) & 0xFF) + "," +
                        std::to_string((rgb >> 16) & 0xFF)});
    if (queue_.empty()) {
        exhausted_ = true;
        ADD_FAILURE() << "Colour chooser without a queued answer: \"" << title << "\"";
        return kCancelled;
    }
    const answer next = queue_.front();
    queue_.pop_front();
    if (next.kind == kColourAnswer) {
        rgb = next.rgb;
        return kAnswered;
    }
    if (next.kind != kCancel)
        ADD_FAILURE() << "Colour chooser \"" << title << "\" got another answer";
    return kCancelled;
}

bool scriptedDialogue::CanAnswer() const { return !exhausted_; }

}  // namespace tarn
