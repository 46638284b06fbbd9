// The installed dialogue port, the two output channels and the text and choice questions.
//
// Without an installed port a default one stands in: it writes everything to standard error
// and cancels every question, so library code runs unchanged without a window.
#include "shell/dialogue/dialogue.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace tarn {
namespace {

// The empty string counts as blank too, since the search then finds no character. A tab or a
// newline makes the text non-blank.
bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

class stderrDialogue : public dialoguePort {
public:
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    void ShowStatus(const std::string& text) override {
        // The blank status text 259 is a single space that clears a status line; on standard error
        // it would only add an empty line.
        if (!IsBlankText(text)) std::fprintf(stderr, "%s\n", text.c_str());
    }
    void Beep() override {}
    int AskYesNo(const std::string& text) override {
        std::fprintf(stderr, "%s[no dialogue: NO]\n", text.c_str());
        return kNo;
    }
    int AskLine(const std::string& text, std::string& answer) override {
        std::fprintf(stderr, "%s%s [no dialogue: cancelled]\n", text.c_str(), answer.c_str());
        return kCancelled;
    }
    int AskColour(const std::string& title, std::uint32_t&) override {
        std::fprintf(stderr, "%s [no dialogue: cancelled]\n", title.c_str());
        return kCancelled;
    }
    bool CanAnswer() const override { return false; }
};

stderrDialogue gStderrDialogue;
dialoguePort* gPort = nullptr;
nameListener gNameListener;

}  // namespace

// Passing the returned pointer back restores the earlier port, null included, so installations can
// be nested.
dialoguePort* SetDialoguePort(dialoguePort* port) {
    dialoguePort* previous = gPort;
    gPort = port;
    return previous;
}

// Looked up again on each call, so a port swapped in the middle of a question loop receives the
// next call.
dialoguePort& DialoguePort() { return gPort ? *gPort : gStderrDialogue; }

void Message(const std::string& text) { DialoguePort().ShowMessage(text); }

void SetStatusMessage(const std::string& text) { DialoguePort().ShowStatus(text); }

void SetStatusText(int id) { DialoguePort().ShowStatus(StatusText(id == -1 ? kBlankStatus : id)); }

bool Confirm(const std::string& text) { return DialoguePort().AskYesNo(text) == kYes; }

bool AskColour(const std::string& title, std::uint32_t& rgb) {
    // The port works on a copy, so a cancelled chooser cannot change rgb.
    std::uint32_t chosen = rgb;
    if (DialoguePort().AskColour(title, chosen) != kAnswered) return false;
    // Keeps the three colour bytes only: 0xFF102030 is stored as 0x102030.
    rgb = chosen & 0xFFFFFFu;
    return true;
}

// The port edits a copy, so a cancel leaves the caller's answer as it was.
bool Ask(const std::string& text, std::string& answer) {
    std::string line = answer;
    if (DialoguePort().AskLine(text, line) != kAnswered) return false;
    answer = std::move(line);
    return true;
}

bool AskText(const std::string& text, std::string& answer) {
    std::string line = answer;
    for (;;) {
        if (!Ask(text, line)) return false;
        if (!line.empty()) break;
        DialoguePort().Beep();
    }
    NoteGivenName(line);
    answer = std::move(line);
    return true;
}

void SetNameListener(nameListener listener) { gNameListener = std::move(listener); }

void NoteGivenName(const std::string& name) {
    if (gNameListener) gNameListener(name);
}

namespace {

// std::toupper is undefined for negative values other than EOF, which a plain char above 127 can
// be, hence the cast to unsigned char.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

char AskChoice(const std::string& text, char c1, char c2) {
    // Declared outside the loop, so after a bad answer the next round offers that answer, already
    // upper-cased, as its default.
    std::string line;
    for (;;) {
        if (Ask(text, line)) {
            for (char& c : line) c = Upper(c);
            if (!line.empty() && line[0] == Upper(c1)) return c1;
            if (!line.empty() && line[0] == Upper(c2)) return c2;
        }
        Message("Bad input.  Please reenter!");
        // Checked only after a failed round, so even the default port shows the question and the
        // message once before c1 is returned.
        if (!DialoguePort().CanAnswer()) return c1;
    }
}

std::string FormatFloat(float v) {
    const double d = v;
    // The first call only measures: n leaves out the terminating null, which the second call
    // writes over the string's own terminator. 2.5 becomes "2.500" padded to 15 characters, then
    // trimmed to "2.500". Larger values simply widen the text.
    const int n = std::snprintf(nullptr, 0, "%-15.3f", d);
    std::string text(static_cast<size_t>(n), ' ');
    std::snprintf(text.data(), text.size() + 1, "%-15.3f", d);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace tarn
