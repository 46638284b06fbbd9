// Replaying a session script against a host, and recording an interactive session.
//
// The runner walks the actions in order. An action that runs a command (a press, a choice, a
// pointer event, a key) may make the command ask questions before the host call returns; the
// runner is then the dialogue port, and each question takes the next action as its answer.
// So answers are consumed from inside the host calls, and the main walk only ever meets the
// answers that no question took.
#include <cstdlib>
#include <istream>
#include <optional>

#include "shapes/whole_file.h"
#include "shell/session_script.h"

namespace tarn {

namespace {

bool IsLineAnswer(sessionVerb v) {
    return v == sessionVerb::answer || v == sessionVerb::keepDefault ||
           v == sessionVerb::answerEmpty || v == sessionVerb::cancel;
}

bool IsYesNo(sessionVerb v) { return v == sessionVerb::yes || v == sessionVerb::no; }

bool IsColourAnswer(sessionVerb v) { return v == sessionVerb::colour || v == sessionVerb::cancel; }

}  // namespace

// The runner's face as the dialogue port.
class sessionRunner::port : public dialoguePort {
    using answerKind = sessionRunner::answerKind;

public:
    explicit port(sessionRunner& runner) : r_(runner) {}

    void ShowMessage(const std::string& text) override {
        r_.message_ = text;
        r_.host_.ShowMessage(text);
    }
    void ShowStatus(const std::string& text) override {
        r_.status_ = text;
        r_.host_.ShowStatus(text);
    }
    void Beep() override { r_.host_.Beep(); }
    int AskYesNo(const std::string& text) override {
        const sessionAction* a = r_.TakeAnswer(text, answerKind::yesNo);
        return a != nullptr && a->verb == sessionVerb::yes ? kYes : kNo;
    }
    int AskLine(const std::string& text, std::string& answer) override {
        const sessionAction* a = r_.TakeAnswer(text, answerKind::line);
        if (a == nullptr || a->verb == sessionVerb::cancel) return kCancelled;
        if (a->verb == sessionVerb::answer) answer = a->text;
        if (a->verb == sessionVerb::answerEmpty) answer.clear();
        return kAnswered;
    }
    int AskColour(const std::string& title, std::uint32_t& rgb) override {
        const sessionAction* a = r_.TakeAnswer(title, answerKind::colour);
        if (a == nullptr || a->verb == sessionVerb::cancel) return kCancelled;
        rgb = static_cast<std::uint32_t>(a->x) | static_cast<std::uint32_t>(a->y) << 8 |
              static_cast<std::uint32_t>(a->x2) << 16;
        return kAnswered;
    }
    // Once the session has stopped, questions get cancels and NOs at once.
    bool CanAnswer() const override {
        return r_.error_.empty() && r_.actions_ != nullptr && r_.next_ < r_.actions_->size();
    }

private:
    sessionRunner& r_;
};

sessionRunner::sessionRunner(sessionHost& host)
    : host_(host), port_(std::make_unique<port>(*this)) {}

sessionRunner::~sessionRunner() = default;

int sessionRunner::Run(const std::vector<sessionAction>& actions) {
    actions_ = &actions;
    next_ = 0;
    quitted_ = false;
    error_.clear();
    if (std::string shown = host_.StatusLine(); !shown.empty()) status_ = std::move(shown);
    dialoguePort* previous = SetDialoguePort(port_.get());
    while (error_.empty() && next_ < actions.size()) {
        const sessionAction& a = actions[next_++];
        currentLine_ = a.line;
        if (quitted_) {
            Fail(a.line, "the program has quit before this line");
            break;
        }
        Execute(a);
    }
    SetDialoguePort(previous);
    actions_ = nullptr;
    return error_.empty() ? 0 : 1;
}

int sessionRunner::RunScript(std::istream& in) {
    parsedScript script = ParseSessionScript(in);
    if (!script.Ok()) {
        error_ = script.error;
        return 1;
    }
    return Run(script.actions);
}

void sessionRunner::Execute(const sessionAction& a) {
    switch (a.verb) {
        case sessionVerb::press:
            if (!host_.Press(a.text)) Fail(a.line, "unknown button " + QuotedExcerpt(a.text));
            break;
        case sessionVerb::choose:
            if (host_.Choose(a.text)) break;
            Fail(a.line, a.text.empty() ? std::string("no selection list is open")
                                        : "no selection list holds " + QuotedExcerpt(a.text));
            break;
        case sessionVerb::key:
            if (const std::optional<sessionKey> k = SessionKeyOfName(a.text)) {
                host_.Key(*k);
            } else {
                Fail(a.line, "unknown key " + QuotedExcerpt(a.text));
            }
            break;
        case sessionVerb::expectStatus:
            Expect(a, status_, "status");
            break;
        case sessionVerb::expectMessage:
            Expect(a, message_, "last message");
            break;
        case sessionVerb::screenshot:
            if (!host_.Screenshot(a.text))
                Fail(a.line, "cannot write screenshot " + QuotedExcerpt(a.text));
            break;
        case sessionVerb::quit:
            quitted_ = host_.Quit();
            break;
        case sessionVerb::tick:
            if (!host_.Tick(a.x)) Fail(a.line, "this program has no motion timer to tick");
            break;
        case sessionVerb::open:
            if (!host_.Open(a.text)) Fail(a.line, "cannot open " + QuotedExcerpt(a.text));
            break;
        case sessionVerb::exportFile: {
            std::string why;
            if (!host_.Export(a.text, why))
                Fail(a.line, "cannot export " + QuotedExcerpt(a.text) + ": " + why);
            break;
        }
        default:
            if (IsLineAnswer(a.verb) || IsYesNo(a.verb) || a.verb == sessionVerb::colour) {
                ExecuteAnswerLine(a);
            } else {
                ExecutePointer(a);
            }
            break;
    }
}

void sessionRunner::ExecutePointer(const sessionAction& a) {
    switch (a.verb) {
        case sessionVerb::click:
            return host_.Click(a.view, a.x, a.y);
        case sessionVerb::doubleClick:
            return host_.DoubleClick(a.view, a.x, a.y);
        case sessionVerb::rightClick:
            return host_.RightClick(a.view, a.x, a.y);
        case sessionVerb::drag:
            return host_.Drag(a.view, a.x, a.y, a.x2, a.y2);
        case sessionVerb::dragWorld: {
            int px = 0, py = 0, px2 = 0, py2 = 0;
            if (!host_.OrthographicPixel(a.wx, a.wy, px, py) ||
                !host_.OrthographicPixel(a.wx2, a.wy2, px2, py2)) {
                return Fail(a.line, "the x-y orthographic view is not shown");
            }
            for (int p : {px, py, px2, py2})
                if (std::abs(p) > kMaxScriptCoordinate)
                    return Fail(a.line, "the world point lies beyond the view's pixels");
            return host_.Drag(1, px, py, px2, py2);
        }
        default: {
            int px = 0, py = 0;
            if (!host_.OrthographicPixel(a.wx, a.wy, px, py)) {
                return Fail(a.line, "the x-y orthographic view is not shown");
            }
            // A far point of a zoomed-in window maps beyond the pixels a pointer line may name.
            if (std::abs(px) > kMaxScriptCoordinate || std::abs(py) > kMaxScriptCoordinate) {
                return Fail(a.line, "the world point lies beyond the view's pixels");
            }
            return host_.Click(1, px, py);
        }
    }
}

// An answer that no question took: it may still answer an input line left open by a chooser.
void sessionRunner::ExecuteAnswerLine(const sessionAction& a) {
    if (IsLineAnswer(a.verb) && host_.AnswerOpenInput(a.verb, a.text)) return;
    Fail(a.line, "no question is open for " + QuotedExcerpt(SessionLine(a)));
}

void sessionRunner::Expect(const sessionAction& a, const std::string& actual, const char* what) {
    if (actual == a.text) return;
    Fail(a.line,
         std::string("the ") + what + " is '" + actual + "', expected " + QuotedExcerpt(a.text));
}

void sessionRunner::Fail(int line, const std::string& text) {
    if (error_.empty()) error_ = "line " + std::to_string(line) + ": " + text;
}

const sessionAction* sessionRunner::TakeAnswer(const std::string& question, answerKind kind) {
    if (!error_.empty() || actions_ == nullptr) return nullptr;
    if (next_ >= actions_->size()) {
        Fail(currentLine_, "the question '" + question + "' has no answer");
        return nullptr;
    }
    const sessionAction& a = (*actions_)[next_];
    const bool fits = kind == answerKind::yesNo    ? IsYesNo(a.verb)
                      : kind == answerKind::colour ? IsColourAnswer(a.verb)
                                                   : IsLineAnswer(a.verb);
    if (!fits) {
        const char* wanted = kind == answerKind::yesNo    ? "yes or no"
                             : kind == answerKind::colour ? "colour or cancel"
                                                          : "answer or cancel";
        // Built by appending: GCC 12 at -O3 reports a false overlap for a chain that starts
        // with a literal.
        std::string text = QuotedExcerpt(SessionLine(a));
        text += " does not answer the question '";
        text += question;
        text += "' (";
        text += wanted;
        text += " expected)";
        Fail(a.line, text);
        return nullptr;
    }
    ++next_;
    currentLine_ = a.line;
    return &a;
}

// --- recording ---

sessionRecorder::sessionRecorder() : inner_(&DialoguePort()) { previous_ = SetDialoguePort(this); }

sessionRecorder::~sessionRecorder() { SetDialoguePort(previous_); }

void sessionRecorder::Record(sessionAction action) {
    action.line = 0;
    actions_.push_back(std::move(action));
}

int sessionRecorder::AskYesNo(const std::string& text) {
    const int result = inner_->AskYesNo(text);
    Record({.verb = result == kYes ? sessionVerb::yes : sessionVerb::no});
    return result;
}

// The answer is recorded by what reproduces it: the default kept, an empty line, or the text.
int sessionRecorder::AskLine(const std::string& text, std::string& answer) {
    const std::string offered = answer;
    const int result = inner_->AskLine(text, answer);
    if (result != kAnswered) {
        Record({.verb = sessionVerb::cancel});
    } else if (answer == offered) {
        Record({.verb = sessionVerb::keepDefault});
    } else if (answer.empty()) {
        Record({.verb = sessionVerb::answerEmpty});
    } else {
        Record({.verb = sessionVerb::answer, .text = answer});
    }
    return result;
}

int sessionRecorder::AskColour(const std::string& title, std::uint32_t& rgb) {
    const int result = inner_->AskColour(title, rgb);
    if (result != kAnswered) {
        Record({.verb = sessionVerb::cancel});
    } else {
        Record({.verb = sessionVerb::colour,
                .x = static_cast<int>(rgb & 0xFF),
                .y = static_cast<int>((rgb >> 8) & 0xFF),
                .x2 = static_cast<int>((rgb >> 16) & 0xFF)});
    }
    return result;
}

// A text the format cannot hold (a line break typed or pasted into an answer) is refused
// before anything is written, rather than written as a line that reads back as another.
bool sessionRecorder::WriteTo(const std::string& path) const {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (ScriptCanHold(actions_[i])) continue;
        Message("Cannot write session script " + path + ": line " + std::to_string(i + 1) +
                " would hold a line break!");
        return false;
    }
    if (WriteWholeFile(path, WriteSessionScript(actions_))) return true;
    Message("Cannot write session script " + path + "!");
    return false;
}

}  // namespace tarn
