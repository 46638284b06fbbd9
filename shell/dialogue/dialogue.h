// Messages, the status line and typed questions with defaults.
//
// Every part of Tarn talks to the user through these functions. They forward to one
// `dialoguePort`, which the window layer implements with real prompt windows and tests
// implement with a scripted queue of answers. The parsing, defaults and repeat rules live
// here, so every port behaves the same way.
//
// Answers are held whole in std::string: an answer of any length is parsed as typed, nothing
// is cut and no fixed buffer can overflow.
#pragma once

#include <cstdint>
#include <functional>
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
    // The colour chooser titled title, opened with rgb preselected (red in the lowest byte,
    // then green, then blue). Returns kAnswered with rgb holding the chosen colour, or
    // kCancelled. A port without a chooser cancels.
    virtual int AskColour(const std::string& title, std::uint32_t& rgb) {
        (void)title, (void)rgb;
        return kCancelled;
    }
    // False when nobody is left to answer (no window, or a script that has run out). AskChoice,
    // which otherwise insists on a valid answer even after a cancel, then gives up and returns
    // its first choice instead of asking for ever.
    virtual bool CanAnswer() const { return true; }
};

// Installs the port every function below talks to and returns the previous one (null for the
// default port); null reinstalls the default port. The default port writes messages, status
// texts and questions to standard error, answers every Confirm with NO, cancels every typed
// question and cannot answer (CanAnswer() is false), so AskChoice returns its first choice.
dialoguePort* SetDialoguePort(dialoguePort* port);
dialoguePort& DialoguePort();

// --- output ---
// Beeps, shows text with "OK" and waits: errors and results that must be acknowledged.
void Message(const std::string& text);
// Shows text on the status line at once, without beep or wait.
void SetStatusMessage(const std::string& text);
// Shows string-table text id on the status line; -1 means the blank text 259. An id the table
// does not hold shows the empty text.
void SetStatusText(int id);
// The string-table text of id, or "" when the table has none.
const char* StatusText(int id);

// --- questions ---
// Every question waits for its answer. After an invalid answer the question is asked again
// with that answer as the new default. Output values change only when the result is true,
// except the components AskVector3 read before an invalid answer.
//
// True for YES.
bool Confirm(const std::string& text);
// Offers answer as the default; false when cancelled, else answer holds the edited text.
bool Ask(const std::string& text, std::string& answer);
// Ask, repeated with a beep while the answer is empty; false when cancelled.
bool AskText(const std::string& text, std::string& answer);
// Default "%i"; the answer is read like atoi (leading digits, none gives 0). An empty answer
// counts as a cancel. A number beyond the int range is refused with "Invalid input!".
bool AskInt(const std::string& text, int& v);
// Default "%i"; the answer must be a whole decimal number, blanks around it allowed: anything
// else ("abc", "3.5", "12 steps", a number beyond the int range) gives "Invalid input!" and
// the question again. An empty answer counts as a cancel.
bool AskWholeNumber(const std::string& text, int& v);
// Default FormatFloat(v); the answer is read like atof. An empty answer counts as a cancel.
// Infinite or NaN values are refused with "Invalid input!".
bool AskFloat(const std::string& text, float& v);
// Default "a,b". The answer holds one or two numbers separated by blanks and/or commas; one
// number alone keeps b. Anything else gives "Invalid input!" and the question again. An empty
// answer counts as a cancel. Integers are decimal (a leading 0 does not mean octal).
bool AskTwoInts(const std::string& text, int& a, int& b);
bool AskTwoFloats(const std::string& text, float& a, float& b);
// Default "x,y,z". The first three tokens (split at blanks and commas) are read like atof;
// fewer than three, or an infinite or NaN value, give "Invalid input!" and the question again,
// the components read before it staying changed; further tokens are ignored.
bool AskVector3(const std::string& text, float& x, float& y, float& z);
// The first count numbers of an answer, each read like atof after the blanks before it, into
// v[0..count-1]; false (v unchanged) when there are fewer, or when one is infinite or NaN, so
// that a question reading them says "Invalid input!" and asks again. What follows them is
// ignored.
bool ReadFiniteNumbers(const std::string& answer, int count, float* v);
// The colour chooser with rgb preselected; false when cancelled, else rgb holds the colour.
bool AskColour(const std::string& title, std::uint32_t& rgb);
// Empty default; the answer is upper-cased and its first character must be c1 or c2 (compared
// upper-cased), which is returned as given. Anything else, a cancel included, gives
// "Bad input.  Please reenter!" and the question again, until the port can no longer answer
// (see dialoguePort::CanAnswer): then c1.
char AskChoice(const std::string& text, char c1, char c2);

// --- names the user gives ---
// A name the user gave: a typed name (AskText), a row chosen from a list or a file named in
// the file chooser. The listener (one for the program; null: none) hears each of them; the
// undo history names a step after the first name given during its command.
using nameListener = std::function<void(const std::string& name)>;
void SetNameListener(nameListener listener);
void NoteGivenName(const std::string& name);

// "%-15.3f" with the trailing blanks removed: the default text of every float question.
std::string FormatFloat(float v);

}  // namespace tarn
