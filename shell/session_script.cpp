// The session script format: reading lines into actions and writing actions back as lines.
#include "shell/session_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>

#include "shell/data_paths.h"

namespace tarn {

namespace {

// Turns script text into a list of actions and back, with one word table serving both directions.
// Parsing takes the stream line by line: each line is split into its word and the raw text after
// it, the word picks the verb, and the verb decides how that text is read. A line's first error is
// kept in its reader and ends the parse, leaving the earlier actions in the result. Writing picks
// each action's fields by the same verbs, so a new verb needs a table row, a case for reading and
// one for writing, unless it takes no arguments.
struct verbWord {
    sessionVerb verb;
    const char* word;
};

// "answer" alone is keepDefault; the parser tells the two apart by the text.
constexpr verbWord kVerbWords[] = {
    {sessionVerb::press, "press"},
    {sessionVerb::answer, "answer"},
    {sessionVerb::answerEmpty, "answer-empty"},
    {sessionVerb::cancel, "cancel"},
    {sessionVerb::yes, "yes"},
    {sessionVerb::no, "no"},
    {sessionVerb::colour, "colour"},
    {sessionVerb::choose, "choose"},
    {sessionVerb::click, "click"},
    {sessionVerb::doubleClick, "double-click"},
    {sessionVerb::rightClick, "right-click"},
    {sessionVerb::drag, "drag"},
    {sessionVerb::clickWorld, "click-world"},
    {sessionVerb::dragWorld, "drag-world"},
    {sessionVerb::key, "key"},
    {sessionVerb::expectStatus, "expect-status"},
    {sessionVerb::expectMessage, "expect-message"},
    {sessionVerb::screenshot, "screenshot"},
    {sessionVerb::quit, "quit"},
    {sessionVerb::tick, "tick"},
    {sessionVerb::open, "open"},
    {sessionVerb::exportFile, "export"},
};

const char* WordOf(sessionVerb verb) {
    // keepDefault has no table row, since a second "answer" row could never be found by the
    // reader's search; its word is given here instead.
    if (verb == sessionVerb::keepDefault) return "answer";
    for (const verbWord& v : kVerbWords) {
        if (v.verb == verb) return v.word;
    }
    return "?";
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Runs of blanks count as one separator and blanks at either end yield no token, so " 10  20 "
// gives "10" and "20", and a blank text gives an empty list.
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) tokens.emplace_back(text.substr(start, i - start));
    }
    return tokens;
}

template <typename T>
bool ReadNumber(const std::string& token, T& value) {
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // The whole token must be used up: "12x" stops at the x and is refused, as are an empty token
    // and a value too large for T. A refused token leaves value as it was.
    return ec == std::errc() && ptr == end;
}

// One line being read: its number, word, the text after the word and its tokens.
struct lineReader {
    int line;
    std::string word;
    std::string rest;
    std::string error;

    // Only the first error of a line is kept, so callers may carry on after a failure without
    // hiding its cause.
    void Error(const std::string& text) {
        if (error.empty()) error = "line " + std::to_string(line) + ": " + text;
    }
    void Number(const std::string& token, int& v) {
        if (!ReadNumber(token, v)) Error("bad number " + QuotedExcerpt(token));
    }
    void Number(const std::string& token, float& v) {
        // from_chars accepts "inf" and "nan" for a float, so finiteness is checked apart.
        if (!ReadNumber(token, v) || !std::isfinite(v)) Error("bad number " + QuotedExcerpt(token));
    }
    // A number as Number reads it, and within the pointer's range.
    template <typename T>
    void Coordinate(const std::string& token, T& v) {
        Number(token, v);
        // Both limits are allowed, so 100000 passes and 100001 does not. The range is looked at
        // only while the line has no error, as a failed read leaves v without a value from the
        // token.
        if (error.empty() && (v < -kMaxScriptCoordinate || v > kMaxScriptCoordinate))
            Error("coordinate " + token + " is outside -" + std::to_string(kMaxScriptCoordinate) +
                  " to " + std::to_string(kMaxScriptCoordinate));
    }
};

// X Y [view V] or X1 Y1 X2 Y2 [view V].
void ReadPixels(lineReader& r, sessionAction& a, size_t count) {
    std::vector<std::string> t = Tokens(r.rest);
    // With count 2, "10 20 view 1" has 4 tokens and "view" at index 2. The size is tested first,
    // which keeps t[count] within the list.
    const bool hasView = t.size() == count + 2 && t[count] == "view";
    if (t.size() != count && !hasView) {
        r.Error("'" + r.word + (count == 2 ? "' needs X Y" : "' needs X1 Y1 X2 Y2") +
                " [view 0|1]");
        return;
    }
    // Listed in script order, so a count of 2 fills only x and y and leaves the drag's end at 0.
    int* fields[] = {&a.x, &a.y, &a.x2, &a.y2};
    for (size_t i = 0; i < count; ++i) r.Coordinate(t[i], *fields[i]);
    // Without the suffix a.view keeps its default, kActiveView.
    if (!hasView) return;
    if (t[count + 1] != "0" && t[count + 1] != "1")
        r.Error("bad view " + QuotedExcerpt(t[count + 1]));
    a.view = t[count + 1] == "1" ? 1 : 0;
}

void ReadArguments(lineReader& r, sessionAction& a) {
    switch (a.verb) {
        case sessionVerb::press:
        case sessionVerb::screenshot:
        case sessionVerb::open:
        case sessionVerb::exportFile:
            if (r.rest.empty())
                r.Error("'" + r.word + "' needs a " +
                        (a.verb == sessionVerb::press ? "button" : "file name"));
            a.text = r.rest;
            break;
        case sessionVerb::answer:
            // "answer" and "answer" with a single blank after it both leave rest empty and become
            // keepDefault; a second blank would already be an answer text.
            if (r.rest.empty()) a.verb = sessionVerb::keepDefault;
            a.text = r.rest;
            break;
        case sessionVerb::choose:
        case sessionVerb::expectStatus:
        case sessionVerb::expectMessage:
            a.text = r.rest;
            break;
        case sessionVerb::key: {
            std::vector<std::string> t = Tokens(r.rest);
            // A single token drops stray blanks around the key name. Anything else is looked up
            // whole, so that the error quotes all that was written.
            a.text = t.size() == 1 ? t[0] : r.rest;
            if (!SessionKeyOfName(a.text)) r.Error("unknown key " + QuotedExcerpt(a.text));
            break;
        }
        case sessionVerb::click:
        case sessionVerb::doubleClick:
        case sessionVerb::rightClick:
            ReadPixels(r, a, 2);
            break;
        case sessionVerb::drag:
            ReadPixels(r, a, 4);
            break;
        case sessionVerb::colour: {
            std::vector<std::string> t = Tokens(r.rest);
            if (t.size() != 3) return r.Error("'colour' needs R G B");
            // Red, green and blue travel in x, y and x2, the fields from which SessionLine writes
            // them and the runner builds its colour.
            int* fields[] = {&a.x, &a.y, &a.x2};
            for (size_t i = 0; i < 3; ++i) {
                r.Number(t[i], *fields[i]);
                // A component that is not a number leaves its field at 0, which passes here; the
                // error from Number still stands.
                if (*fields[i] < 0 || *fields[i] > 255)
                    return r.Error("colour component '" + t[i] + "' is not 0-255");
            }
            break;
        }
        case sessionVerb::tick: {
            std::vector<std::string> t = Tokens(r.rest);
            if (t.size() != 1) return r.Error("'tick' needs N");
            r.Number(t[0], a.x);
            if (r.error.empty() && (a.x < 0 || a.x > kMaxScriptTicks))
                r.Error("tick count '" + t[0] + "' is not from 0 to " +
                        std::to_string(kMaxScriptTicks));
            break;
        }
        case sessionVerb::clickWorld: {
            std::vector<std::string> t = Tokens(r.rest);
            if (t.size() != 2) return r.Error("'click-world' needs X Y");
            r.Coordinate(t[0], a.wx);
            r.Coordinate(t[1], a.wy);
            break;
        }
        case sessionVerb::dragWorld: {
            std::vector<std::string> t = Tokens(r.rest);
            if (t.size() != 4) return r.Error("'drag-world' needs X1 Y1 X2 Y2");
            float* fields[] = {&a.wx, &a.wy, &a.wx2, &a.wy2};
            for (size_t i = 0; i < 4; ++i) r.Coordinate(t[i], *fields[i]);
            break;
        }
        default:
            // Counting tokens rather than testing for empty text lets trailing blanks after words
            // such as "quit" pass.
            if (!Tokens(r.rest).empty()) r.Error("'" + r.word + "' takes no arguments");
            break;
    }
}

// False for a blank or comment line; else a holds the action or r.error tells what is wrong.
bool ReadLine(std::string_view text, lineReader& r, sessionAction& a) {
    // Files are opened in binary mode, so a line ending in CR LF still has its CR here. Only one
    // is removed.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    if (start == text.size() || text[start] == '#') return false;
    size_t end = start;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    r.word = std::string(text.substr(start, end - start));
    // Exactly one blank is skipped, so two blanks before "box" give the text " box". The check on
    // end avoids starting past the end of the text when the word closes the line.
    r.rest = end < text.size() ? std::string(text.substr(end + 1)) : std::string();
    const auto* found = std::find_if(std::begin(kVerbWords), std::end(kVerbWords),
                                     [&](const verbWord& v) { return r.word == v.word; });
    if (found == std::end(kVerbWords)) {
        r.Error("unknown action " + QuotedExcerpt(r.word));
        return true;
    }
    a.verb = found->verb;
    a.line = r.line;
    ReadArguments(r, a);
    return true;
}

std::string FloatText(float v) {
    char buffer[32];
    // to_chars without a precision gives the shortest text that reads back as the same float, so
    // 0.1f becomes "0.1" and a finite coordinate survives writing and reading unchanged.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string ViewSuffix(int view) {
    return view == kActiveView ? std::string() : " view " + std::to_string(view);
}

}  // namespace

std::string ScriptExcerpt(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    size_t i = 0;
    // The limit counts bytes of the input, not of the result: 80 unprintable bytes become 320
    // characters. A text of exactly 80 bytes gets no "...".
    for (; i < text.size() && i < kExcerptLength; ++i) {
        // Made unsigned so that the shift below gives an index from 0 to 15: byte 0xE9 becomes
        // \xe9, where a negative char would index outside kHex.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

// Appended rather than a literal + string chain, which GCC 12 at -O3 reports as a false
// overlap.
std::string QuotedExcerpt(std::string_view text) {
    std::string quoted(1, '\'');
    quoted += ScriptExcerpt(text);
    quoted += '\'';
    return quoted;
}

// A line feed would split the action: the answer "box\nquit" would read back as an answer and then
// a quit.
bool ScriptCanHold(const sessionAction& action) {
    return action.text.find_first_of("\r\n") == std::string::npos;
}

// A script need not be what its name says: only a regular file of at most kMaxScriptBytes,
// with no line longer than kMaxTextLineBytes, is read, and a FIFO is not waited for.
bool ReadSessionScriptFile(const std::string& path, parsedScript& script, std::string& error) {
    std::string text;
    int longLine = 0;
    const textFileStatus status =
        ReadTextFile(path, kMaxScriptBytes, kMaxTextLineBytes, text, &longLine);
    if (status != textFileStatus::read) {
        error = TextFileProblem(status, "Session script", path, kMaxScriptBytes, kMaxTextLineBytes,
                                longLine);
        return false;
    }
    std::istringstream in(std::move(text));
    script = ParseSessionScript(in);
    error = script.error;
    return script.Ok();
}

// The line number is left out, so a recorded action, whose line is 0, can equal the same action
// read from a file.
bool sessionAction::operator==(const sessionAction& o) const {
    return verb == o.verb && text == o.text && x == o.x && y == o.y && x2 == o.x2 && y2 == o.y2 &&
           view == o.view && wx == o.wx && wy == o.wy && wx2 == o.wx2 && wy2 == o.wy2;
}

parsedScript ParseSessionScript(std::istream& in) {
    parsedScript script;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // Editors on some desktops start a UTF-8 file with a byte-order mark; it is no action.
        if (line == 1 && text.starts_with(kUtf8ByteOrderMark))
            text.erase(0, kUtf8ByteOrderMark.size());
        lineReader r{line, {}, {}, {}};
        sessionAction a;
        const bool isAction = ReadLine(text, r, a);
        if (!r.error.empty()) {
            script.error = r.error;
            break;
        }
        if (isAction) script.actions.push_back(std::move(a));
    }
    return script;
}

parsedScript ParseSessionScript(std::string_view text) {
    std::istringstream in{std::string(text)};
    return ParseSessionScript(in);
}

std::string SessionLine(const sessionAction& a) {
    const std::string word = WordOf(a.verb);
    switch (a.verb) {
        case sessionVerb::answer:
            // Written as "answer" with nothing after it, an empty text would read back as
            // keepDefault.
            return a.text.empty() ? std::string("answer-empty") : word + " " + a.text;
        case sessionVerb::press:
        case sessionVerb::key:
        case sessionVerb::screenshot:
        case sessionVerb::open:
        case sessionVerb::exportFile:
            return word + " " + a.text;
        case sessionVerb::choose:
        case sessionVerb::expectStatus:
        case sessionVerb::expectMessage:
            // The bare word stands for an empty text here, and the reader takes it back as one.
            return a.text.empty() ? word : word + " " + a.text;
        case sessionVerb::click:
        case sessionVerb::doubleClick:
        case sessionVerb::rightClick:
            return word + " " + std::to_string(a.x) + " " + std::to_string(a.y) +
                   ViewSuffix(a.view);
        case sessionVerb::drag:
            return word + " " + std::to_string(a.x) + " " + std::to_string(a.y) + " " +
                   std::to_string(a.x2) + " " + std::to_string(a.y2) + ViewSuffix(a.view);
        case sessionVerb::colour:
            return word + " " + std::to_string(a.x) + " " + std::to_string(a.y) + " " +
                   std::to_string(a.x2);
        case sessionVerb::clickWorld:
            return word + " " + FloatText(a.wx) + " " + FloatText(a.wy);
        case sessionVerb::tick:
            return word + " " + std::to_string(a.x);
        case sessionVerb::dragWorld:
            return word + " " + FloatText(a.wx) + " " + FloatText(a.wy) + " " + FloatText(a.wx2) +
                   " " + FloatText(a.wy2);
        default:
            return word;
    }
}

// Texts are not checked for line breaks here; the caller does that first with ScriptCanHold, as
// the recorder's WriteTo does.
std::string WriteSessionScript(const std::vector<sessionAction>& actions) {
    std::string text;
    for (const sessionAction& a : actions) text += SessionLine(a) + "\n";
    return text;
}

}  // namespace tarn
