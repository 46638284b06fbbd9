// Messages, the status line and typed questions with defaults.
//
// Every part of Tarn talks to the user through these functions. They forward to one
// `dialoguePort`, which the window layer implements with real prompt windows and tests
// implement with a scripted queue of answers. The parsing, defaults and repeat rules live
// here, so every port behaves the same way.
#pragma once

#include <string>

namespace tarn {

// Result codes of a question.
inline constexpr int kAnswered = 0;
inline constexpr int kCancelled = 99;
inline constexpr int kYes = 407;
inline constexpr int kNo = 408;

// Well-known string-table numbers of status texts.
inline constexpr int kBlankStatus = 259;
inline constexpr int kReadyStatus = 57345;

// What a window layer (or a test) must provide. Each question waits until it is answered.
class dialoguePort {
public:
    virtual ~dialoguePort() = default;
    // Beeps, shows text with "OK" and waits for it.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void Beep() = 0;
    // "YES" / "NO": kYes or kNo.
    virtual int AskYesNo(const std::string& text) = 0;
    // Shows text and an input line holding answer; on kAnswered answer holds the edited text.
    // Returns kAnswered or kCancelled.
    virtual int AskLine(const std::string& text, std::string& answer) = 0;
};

// Installs the port every function below talks to and returns the previous one. With no port
// installed, messages and status texts go to standard error and every question is cancelled.
dialoguePort* SetDialoguePort(dialoguePort* port);
dialoguePort& DialoguePort();

// --- output ---
void Message(const std::string& text);
void SetStatusMessage(const std::string& text);
void SetStatusText(int id);  // -1 means the blank text 259
// The string-table text of id, or "" when the table has none.
const char* StatusText(int id);

// --- questions ---
bool Confirm(const std::string& text);
bool Ask(const std::string& text, std::string& answer);
bool AskText(const std::string& text, std::string& answer);
bool AskInt(const std::string& text, int& v);
bool AskFloat(const std::string& text, float& v);
bool AskTwoInts(const std::string& text, int& a, int& b);
bool AskTwoFloats(const std::string& text, float& a, float& b);
bool AskVector3(const std::string& text, float& x, float& y, float& z);
char AskChoice(const std::string& text, char c1, char c2);

// "%-15.3f" with the trailing blanks removed: the default text of every float question.
std::string FormatFloat(float v);

}  // namespace tarn
