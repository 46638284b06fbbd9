// explore: a session explorer. It plays long, mixed sessions on the headless program, made up
// as it goes from the program's own command tree, and checks after every step what must hold
// in any session: nothing crashes, the world saves and restores to the very same image, undo
// takes the world back to where the session started and redo forward to where it ended,
// commands that only look at the world leave it as it was, and every frame stays finite (and a
// rotation, for the shapes that robots and motions move).
//
//   explore [--seed N] [--seconds S] [--steps N] [--session-steps N] [--findings DIR]
//   explore --replay SCRIPT...
//
// Each session runs in a child process of its own (so a crash or a sanitizer report ends only
// that session) in a fresh folder that sees res/ and data/ of the working directory. Its
// script is written line by line as it plays; when a session breaks a rule, the explorer
// shrinks the script by deleting steps while it still breaks the same rule, and writes what is
// left into the findings folder as a session script. --replay plays scripts with the same
// checks (the test command replays the committed findings this way); its exit status is 0
// when none breaks a rule.
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "files/undo_history.h"
#include "files/world_image.h"
#include "geometry/frame.h"
#include "shapes/shape.h"
#include "shapes/world.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"
#include "shell/headless/headless_host.h"
#include "shell/session_keys.h"
#include "shell/session_script.h"

namespace fs = std::filesystem;
using namespace tarn;

namespace {

// --- exit codes of a session's child process ---
constexpr int kSessionHeld = 0;
constexpr int kSessionBrokeRule = 3;
// The script does not fit the program any more (a shrunk script whose question lost its
// answer): not a finding.
constexpr int kScriptMisfit = 4;
constexpr int kNoOpenGL = 5;

// A step may take this much processor time under the sanitizers before it counts as hanging,
// and a minute of the clock (a step that waits for ever uses no processor time).
constexpr unsigned kStepSeconds = 10;
constexpr unsigned kStepWallSeconds = 60;

// Starts (seconds > 0) or stops the limits of one step: SIGPROF or SIGALRM ends the process.
void LimitStep(unsigned seconds) {
    itimerval limit{};
    limit.it_value.tv_sec = seconds;
    setitimer(ITIMER_PROF, &limit, nullptr);
    alarm(seconds == 0 ? 0 : kStepWallSeconds);
}

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool IsAnswerVerb(sessionVerb v) {
    switch (v) {
        case sessionVerb::answer:
        case sessionVerb::keepDefault:
        case sessionVerb::answerEmpty:
        case sessionVerb::cancel:
        case sessionVerb::yes:
        case sessionVerb::no:
        case sessionVerb::colour:
            return true;
        default:
            return false;
    }
}

// A script cut into steps: each a line that does something, with the answer lines after it.
std::vector<std::vector<sessionAction>> Steps(const std::vector<sessionAction>& actions) {
    std::vector<std::vector<sessionAction>> steps;
    for (const sessionAction& a : actions) {
        if (steps.empty() || !IsAnswerVerb(a.verb)) steps.emplace_back();
        steps.back().push_back(a);
    }
    return steps;
}

// --- the dialogue of checks: quiet, and keeps what it was told ---

class quietPort final : public dialoguePort {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    int AskYesNo(const std::string&) override { return kNo; }
    int AskLine(const std::string&, std::string&) override { return kCancelled; }
    bool CanAnswer() const override { return false; }
    std::vector<std::string> messages;
};

// --- the rules ---

bool FrameFinite(const frame& f) {
    for (float v : f.m)
        if (!std::isfinite(v)) return false;
    return true;
}

bool FrameIsRotation(const frame& f, double tolerance) {
    const vector3 axes[3] = {XAxis(f), YAxis(f), ZAxis(f)};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(double(Length(axes[i])) - 1) > tolerance) return false;
        for (int j = i + 1; j < 3; ++j)
            if (std::fabs(double(Dot(axes[i], axes[j]))) > tolerance) return false;
    }
    return true;
}

// What the checks keep between steps of one session.
class checker {
public:
    explicit checker(headlessHost& host) : host_(host) {}

    void Start() {
        start_ = Image();
        startKb_ = ResidentKb();
    }

    // The world image as Save writes it; a marker when the writers refuse (also a finding).
    std::string Image() {
        quietPort quiet;
        dialoguePort* previous = SetDialoguePort(&quiet);
        std::optional<std::string> bytes = SaveWorldToBuffer(host_.Area().world);
        SetDialoguePort(previous);
        if (!bytes) return "<refused: " + (quiet.messages.empty() ? "" : quiet.messages[0]) + ">";
        return std::move(*bytes);
    }

    // Before a step: what the step's rules need.
    void Before(const std::vector<sessionAction>& step) {
        const sessionAction& top = step.front();
        lookOnly_ = LooksOnly(top);
        timerRanBefore_ = host_.Area().world.TimerRunning();
        if (lookOnly_) before_ = Image();
    }

    // After a step: empty when every rule holds, else what broke.
    std::string After(const std::vector<sessionAction>& step) {
        const sessionAction& top = step.front();
        if (top.verb == sessionVerb::tick && top.x > 0 &&
            (timerRanBefore_ || host_.Area().world.TimerRunning()))
            motionRan_ = true;
        if (undoHistory* h = host_.History(); h && h->UndoSteps() + 1 >= undoHistory::kMaxSteps)
            historyFull_ = true;
        const std::string image = Image();
        if (image.rfind("<refused", 0) == 0) return "the world image cannot be written " + image;
        if (lookOnly_ && image != before_ && Kept(before_, image))
            return "'" + SessionLine(top) + "' only looks, yet the world image changed";
        for (shape* s : host_.Area().world.worldShapes) {
            if (!FrameFinite(s->frameOf)) return "a frame that is not finite";
            const bool moved = s->motionP != nullptr || s->AsRobot() != nullptr;
            if (!moved) continue;
            if (!FrameIsRotation(s->frameOf, 1e-3)) {
                if (seenRotation_.count(s) != 0)
                    return "a frame moved by a motion or a walk is no longer a rotation";
                continue;
            }
            seenRotation_.insert(s);
        }
        return {};
    }

    // The session's last lines: every step undone, then redone, then a save, restore and save.
    // The lines are played through play, which returns false when the script stops.
    template <typename playFn>
    std::string Finish(playFn play) {
        undoHistory* history = host_.History();
        if (history == nullptr) return {};
        history->Settle();
        const size_t steps = history->UndoSteps();
        const std::string end = Image();
        for (size_t i = 0; i < steps; ++i)
            if (!play(sessionAction{.verb = sessionVerb::key, .text = "Undo"})) return {};
        if (!motionRan_ && !historyFull_ && Image() != start_ && Kept(start_, Image()))
            return "undoing every step does not give the world the session started with";
        for (size_t i = 0; i < steps; ++i)
            if (!play(sessionAction{.verb = sessionVerb::key, .text = "Redo"})) return {};
        if (!motionRan_ && !historyFull_ && Image() != end && Kept(end, Image()))
            return "redoing every step does not give the world the session ended with";
        // Memory: the world's own (its image many times over, for its shapes, bodies and
        // indexes), the capped history and what the sanitizer holds back of freed blocks.
        const long grownKb = ResidentKb() - startKb_;
        const long boundKb = static_cast<long>((undoHistory::kMaxBytes >> 10) + (256l << 10) +
                                               16 * (end.size() >> 10));
        if (grownKb > boundKb)
            return "memory grew by " + std::to_string(grownKb >> 10) + " MB in one session";
        return SavesAndRestores();
    }

private:
    // Keeps the two images of a broken rule beside the session's folder (expected.ima and
    // found.ima), for comparing them byte by byte; true, so it can stand in a condition.
    static bool Kept(const std::string& expected, const std::string& found) {
        std::ofstream("../" + fs::current_path().filename().string() + ".expected.ima",
                      std::ios::binary)
            << expected;
        std::ofstream("../" + fs::current_path().filename().string() + ".found.ima",
                      std::ios::binary)
            << found;
        return true;
    }

    // Save, restore, save gives the same bytes.
    std::string SavesAndRestores() {
        const std::string first = Image();
        if (first.rfind("<refused", 0) == 0) return "the world image cannot be written " + first;
        quietPort quiet;
        dialoguePort* previous = SetDialoguePort(&quiet);
        const bool restored = RestoreWorldFromBuffer(host_.Area().world, first);
        SetDialoguePort(previous);
        if (!restored)
            return "the world image the program wrote is refused: " +
                   (quiet.messages.empty() ? std::string() : quiet.messages[0]);
        if (Image() != first && Kept(first, Image()))
            return "save, restore and save give different images";
        return {};
    }

    // Fixed controls that move cameras or views, pictures and exports change no shape.
    static bool LooksOnly(const sessionAction& a) {
        if (a.verb == sessionVerb::screenshot || a.verb == sessionVerb::exportFile) return true;
        if (a.verb != sessionVerb::press) return false;
        static const std::set<std::string> kViewControls = {"VwAll", "VwObj", "StdVw",
                                                            "V",     "N",     "S"};
        return kViewControls.count(a.text) != 0;
    }

    headlessHost& host_;
    // Resident memory in kilobytes.
    static long ResidentKb() {
        std::ifstream statm("/proc/self/statm");
        long pages = 0, resident = 0;
        statm >> pages >> resident;
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    }

    std::string start_;
    long startKb_ = 0;
    std::string before_;
    bool lookOnly_ = false;
    bool timerRanBefore_ = false;
    bool motionRan_ = false;
    bool historyFull_ = false;
    std::set<const shape*> seenRotation_;
};

// --- playing a script with the checks ---

// Sees res/ and data/ of the folder the explorer was started in.
bool PrepareFolder(const fs::path& folder, const fs::path& top) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) return false;
    for (const char* name : {"res", "data"})
        if (fs::exists(top / name)) fs::create_directory_symlink(top / name, folder / name, ec);
    return !ec;
}

// Writes why into the report file (when one is named) and to standard error.
void Report(const std::string& why, const char* reportPath) {
    std::cerr << "explore: " << why << "\n";
    if (reportPath != nullptr) std::ofstream(reportPath) << why << "\n";
}

// Plays a parsed script in this process with the checks; the exit code of a session child.
int ReplayHere(const std::vector<sessionAction>& actions, const char* reportPath) {
    headlessHost host;
    std::string why;
    if (!host.Start(why)) {
        Report("no OpenGL: " + why, reportPath);
        return kNoOpenGL;
    }
    sessionRunner runner(host);
    checker check(host);
    check.Start();
    for (const std::vector<sessionAction>& step : Steps(actions)) {
        check.Before(step);
        LimitStep(kStepSeconds);
        const int result = runner.Run(step);
        LimitStep(0);
        if (result != 0) {
            Report("the script does not fit: " + runner.Error(), reportPath);
            return kScriptMisfit;
        }
        if (runner.Quitted()) return kSessionHeld;
        if (std::string broke = check.After(step); !broke.empty()) {
            Report(broke, reportPath);
            return kSessionBrokeRule;
        }
    }
    const std::string broke =
        check.Finish([&](const sessionAction& a) { return runner.Run({a}) == 0; });
    if (!broke.empty()) {
        Report(broke, reportPath);
        return kSessionBrokeRule;
    }
    return kSessionHeld;
}

// --- making sessions up ---

// Every button of the command tree by the path a press line names it with.
std::vector<std::string> PressPaths(const commandTree& tree) {
    std::vector<std::string> paths;
    menuPanel* root = tree.Root();
    if (root == nullptr) return paths;
    std::vector<std::pair<menuPanel*, std::string>> todo = {{root, root->title}};
    while (!todo.empty()) {
        auto [panel, path] = todo.back();
        todo.pop_back();
        for (int i = panel->FirstItem(); i < static_cast<int>(panel->buttons.size()); ++i) {
            const menuButton& b = panel->buttons[i];
            const std::string p = path + "/" + b.label;
            paths.push_back(p);
            if (b.submenu != nullptr) todo.push_back({b.submenu, p});
        }
    }
    return paths;
}

// Answers every question of the session as it comes, from the question's own domain (the
// default it offers tells how many numbers, or that it wants a name), and writes each answer
// to the script.
class answerer final : public dialoguePort {
public:
    answerer(std::mt19937& random, headlessHost& host, std::vector<sessionAction>& script,
             std::function<void()> written)
        : random_(random), host_(host), script_(script), written_(std::move(written)) {}

    void ShowMessage(const std::string&) override {}
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    int AskYesNo(const std::string&) override {
        const bool yes = Chance(0.6);
        script_.push_back({.verb = yes ? sessionVerb::yes : sessionVerb::no});
        written_();
        return yes ? kYes : kNo;
    }
    int AskLine(const std::string& question, std::string& answer) override {
        // A question asked again and again (after answers it refused) gets the default it
        // first offered, then plain answers in turn: some question that cannot be cancelled
        // takes one of them.
        ++asked_;
        auto first = firstOffered_.try_emplace(question, answer).first;
        if (asked_ > 12) {
            static const char* kPlain[] = {"1", "2", "y", "n",  "1 1",   "1 1 1",  "0",
                                           "3", "4", "a", "10", "0 0 0", "1 1 1 1"};
            // The choices a question names in brackets ("(P/D)", "(1 or 2)") come first.
            std::vector<std::string> plain = Bracketed(question);
            plain.insert(plain.end(), std::begin(kPlain), std::end(kPlain));
            const int turn = asked_ - 13;
            answer = turn == 0 ? first->second : plain[(turn - 1) % plain.size()];
            script_.push_back({.verb = sessionVerb::answer, .text = answer});
            if (answer.empty()) script_.back() = {.verb = sessionVerb::answerEmpty};
            written_();
            return kAnswered;
        }
        if (Chance(0.08)) {
            script_.push_back({.verb = sessionVerb::cancel});
            written_();
            return kCancelled;
        }
        std::string text = Answer(answer);
        if (text == answer) {
            script_.push_back({.verb = sessionVerb::keepDefault});
        } else if (text.empty()) {
            script_.push_back({.verb = sessionVerb::answerEmpty});
        } else {
            script_.push_back({.verb = sessionVerb::answer, .text = text});
        }
        written_();
        answer = std::move(text);
        return kAnswered;
    }
    int AskColour(const std::string&, std::uint32_t& rgb) override {
        if (Chance(0.15)) {
            script_.push_back({.verb = sessionVerb::cancel});
            written_();
            return kCancelled;
        }
        const int r = Pick(256), g = Pick(256), b = Pick(256);
        script_.push_back({.verb = sessionVerb::colour, .x = r, .y = g, .x2 = b});
        written_();
        rgb = std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
        return kAnswered;
    }
    bool CanAnswer() const override { return true; }

    void NewStep() {
        asked_ = 0;
        firstOffered_.clear();
    }
    // A text for an open input line or a question: drawn from the default's domain.
    std::string Answer(const std::string& offered) {
        if (Chance(0.35)) return offered;
        std::vector<double> numbers;
        std::istringstream in(offered);
        for (double v; in >> v;) numbers.push_back(v);
        const bool numeric = !numbers.empty() && in.eof();
        if (Chance(0.15)) return Odd();
        if (!numeric) return Name();
        std::string text;
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0) text += ' ';
            text += Number(numbers[i]);
        }
        return text;
    }
    std::string Name() {
        const auto& shapes = host_.Area().world.worldShapes;
        if (!shapes.empty() && Chance(0.5)) {
            const shape* s = shapes[Pick(static_cast<int>(shapes.size()))];
            if (s->nodeP != nullptr) return s->nodeP->name;
        }
        static const char* kNames[] = {"a",     "b",      "box", "ball", "c1",   "world", "table",
                                       "stage", "teapot", "x.y", "s/t",  "u\\v", "Box"};
        return kNames[Pick(static_cast<int>(std::size(kNames)))];
    }
    // The words inside the question's brackets: "(P/D)" gives P and D.
    static std::vector<std::string> Bracketed(const std::string& question) {
        std::vector<std::string> words;
        bool inside = false;
        std::string word;
        for (char c : question) {
            const bool separator = c == '(' || c == ')' || c == '/' || c == ' ' || c == ',';
            if (separator && !word.empty()) {
                if (inside && word != "or") words.push_back(word);
                word.clear();
            }
            if (c == '(')
                inside = true;
            else if (c == ')')
                inside = false;
            else if (!separator && inside)
                word += c;
        }
        return words;
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    // A number near the offered one, at a bound, just past it, or far off.
    std::string Number(double offered) {
        switch (Pick(12)) {
            case 0:
                return "0";
            case 1:
                return "-1";
            case 2:
                return "1";
            case 3:
                return std::to_string(Pick(5) + 2);
            case 4:
                return std::to_string(offered * 2);
            case 5:
                return std::to_string(-offered);
            case 6:
                return std::to_string(offered + 1);
            case 7:
                return std::to_string(Pick(64) - 32);
            case 8:
                return std::to_string(std::uniform_real_distribution<double>(-10, 10)(random_));
            case 9:
                return Chance(0.5) ? "1000" : "1001";
            case 10:
                return Chance(0.5) ? "0.5" : "3.14159";
            default: {
                std::ostringstream out;
                out << offered;
                return out.str();
            }
        }
    }
    // Letters, non-finite numbers, huge and very long texts, empty.
    std::string Odd() {
        static const char* kOdd[] = {"abc",
                                     "nan",
                                     "inf",
                                     "-inf",
                                     "1e400",
                                     "1e38",
                                     "-1e38",
                                     "",
                                     " ",
                                     "2147483648",
                                     "-2147483649",
                                     "1e-40",
                                     "0x10",
                                     "1,2",
                                     "1 2 3 4 5 6 7 8 9",
                                     "\xc3\xa9t\xc3\xa9"};
        if (Chance(0.1)) return std::string(300, '9');
        if (Chance(0.1)) return std::string(300, 'x');
        return kOdd[Pick(static_cast<int>(std::size(kOdd)))];
    }

    std::mt19937& random_;
    headlessHost& host_;
    std::vector<sessionAction>& script_;
    std::function<void()> written_;
    int asked_ = 0;
    std::map<std::string, std::string> firstOffered_;
};

// The next line of a made-up session.
sessionAction NextAction(answerer& answers, headlessHost& host,
                         const std::vector<std::string>& paths) {
    if (host.List().IsOpen() && answers.Chance(0.85)) {
        const std::vector<std::string>& rows = host.List().Rows();
        if (rows.empty() || answers.Chance(0.1)) return {.verb = sessionVerb::choose};
        return {.verb = sessionVerb::choose,
                .text = rows[answers.Pick(static_cast<int>(rows.size()))]};
    }
    if (host.Input().IsOpen() && answers.Chance(0.85)) {
        if (answers.Chance(0.1)) return {.verb = sessionVerb::cancel};
        static const char* kFiles[] = {"world",           "a",          "box",
                                       "data/stage",      "data/table", "data/sampler",
                                       "res/checker.bmp", "nothing"};
        if (answers.Chance(0.5))
            return {.verb = sessionVerb::answer, .text = kFiles[answers.Pick(8)]};
        return {.verb = sessionVerb::answer, .text = answers.Name()};
    }
    const int view = answers.Pick(2);
    const int x = answers.Pick(headlessHost::kAreaWidth),
              y = answers.Pick(headlessHost::kAreaHeight / 2);
    const int roll = answers.Pick(100);
    if (roll < 42)
        return {.verb = sessionVerb::press,
                .text = paths[answers.Pick(static_cast<int>(paths.size()))]};
    if (roll < 48) {
        static const char* kControls[] = {"VwAll", "VwObj", "StdVw", "V", "N", "S"};
        return {.verb = sessionVerb::press, .text = kControls[answers.Pick(6)]};
    }
    if (roll < 60) return {.verb = sessionVerb::click, .x = x, .y = y, .view = view};
    if (roll < 64) {
        const float wx = static_cast<float>(answers.Pick(1601) - 800) / 100;
        const float wy = static_cast<float>(answers.Pick(1201) - 600) / 100;
        return {.verb = sessionVerb::clickWorld, .wx = wx, .wy = wy};
    }
    if (roll < 69)
        return {.verb = sessionVerb::drag,
                .x = x,
                .y = y,
                .x2 = answers.Pick(headlessHost::kAreaWidth),
                .y2 = answers.Pick(headlessHost::kAreaHeight / 2),
                .view = view};
    if (roll < 71) return {.verb = sessionVerb::doubleClick, .x = x, .y = y, .view = view};
    if (roll < 74) return {.verb = sessionVerb::rightClick, .x = x, .y = y, .view = view};
    if (roll < 86) {
        const auto keys = SessionKeys();
        return {.verb = sessionVerb::key,
                .text = SessionKeyName(keys[answers.Pick(static_cast<int>(keys.size()))])};
    }
    if (roll < 92) {
        static const int kTicks[] = {1, 10, 100, 1000, 20000};
        return {.verb = sessionVerb::tick, .x = kTicks[answers.Pick(5)]};
    }
    if (roll < 96) {
        static const char* kOpen[] = {"data/stage.dat", "data/table.dat", "data/sampler.dat",
                                      "world.ima",      "a.ima",          "box.ima"};
        return {.verb = sessionVerb::open, .text = kOpen[answers.Pick(6)]};
    }
    if (roll < 98) return {.verb = sessionVerb::screenshot, .text = "shot.png"};
    return {.verb = sessionVerb::exportFile, .text = answers.Chance(0.5) ? "out.obj" : "out.stl"};
}

// Runs one host action as a script line would; false when the line would stop a replay (an
// unknown row, a world point off the view), which the explorer then leaves out of the script.
bool Execute(headlessHost& host, const sessionAction& a) {
    switch (a.verb) {
        case sessionVerb::press:
            return host.Press(a.text);
        case sessionVerb::choose:
            return host.Choose(a.text);
        case sessionVerb::answer:
        case sessionVerb::cancel:
            return host.AnswerOpenInput(a.verb, a.text);
        case sessionVerb::click:
            host.Click(a.view, a.x, a.y);
            return true;
        case sessionVerb::doubleClick:
            host.DoubleClick(a.view, a.x, a.y);
            return true;
        case sessionVerb::rightClick:
            host.RightClick(a.view, a.x, a.y);
            return true;
        case sessionVerb::drag:
            host.Drag(a.view, a.x, a.y, a.x2, a.y2);
            return true;
        case sessionVerb::clickWorld: {
            int px = 0, py = 0;
            if (!host.OrthographicPixel(a.wx, a.wy, px, py)) return false;
            if (std::abs(px) > kMaxScriptCoordinate || std::abs(py) > kMaxScriptCoordinate)
                return false;
            host.Click(1, px, py);
            return true;
        }
        case sessionVerb::key:
            host.Key(*SessionKeyOfName(a.text));
            return true;
        case sessionVerb::tick:
            return host.Tick(a.x);
        case sessionVerb::open:
            return host.Open(a.text);
        case sessionVerb::screenshot:
            return host.Screenshot(a.text);
        case sessionVerb::exportFile: {
            std::string why;
            return host.Export(a.text, why);
        }
        default:
            return false;
    }
}

// The script so far, appended line by line as the session plays, so that a session that
// crashes or is stopped leaves every line it ran behind.
class journal {
public:
    explicit journal(const char* path) : out_(path, std::ios::binary | std::ios::trunc) {}
    void Write(const std::vector<sessionAction>& script) {
        for (; written_ < script.size(); ++written_) out_ << SessionLine(script[written_]) << '\n';
        out_.flush();
    }

    // After a line was taken back: the whole script again (rare: a file that did not open).
    void Rewrite(const char* path, const std::vector<sessionAction>& script) {
        out_.close();
        out_.open(path, std::ios::binary | std::ios::trunc);
        written_ = 0;
        Write(script);
    }

private:
    std::ofstream out_;
    size_t written_ = 0;
};

// Makes up and plays one session of at most steps steps; the exit code of a session child.
int ExploreHere(unsigned seed, int steps, const char* journalPath, const char* reportPath) {
    headlessHost host;
    std::string why;
    if (!host.Start(why)) {
        Report("no OpenGL: " + why, reportPath);
        return kNoOpenGL;
    }
    std::mt19937 random(seed);
    std::vector<sessionAction> script;
    journal lines(journalPath);
    answerer answers(random, host, script, [&] { lines.Write(script); });
    const std::vector<std::string> paths = PressPaths(host.Tree());
    checker check(host);
    check.Start();
    dialoguePort* previous = SetDialoguePort(&answers);
    for (int i = 0; i < steps; ++i) {
        const sessionAction a = NextAction(answers, host, paths);
        if (a.verb == sessionVerb::open && a.text.find(".ima") != std::string::npos &&
            !fs::exists(a.text))
            continue;
        const size_t mark = script.size();
        script.push_back(a);
        lines.Write(script);
        const std::vector<sessionAction> step = {a};
        check.Before(step);
        answers.NewStep();
        LimitStep(kStepSeconds);
        const bool fits = Execute(host, a);
        LimitStep(0);
        lines.Write(script);
        if (!fits) {
            // Questions it asked were answered: the line stays, as a replay would need it.
            if (script.size() == mark + 1) {
                script.resize(mark);
                lines.Rewrite(journalPath, script);
                continue;
            }
        }
        if (std::string broke = check.After(step); !broke.empty()) {
            SetDialoguePort(previous);
            Report(broke, reportPath);
            return kSessionBrokeRule;
        }
    }
    const std::string broke = check.Finish([&](const sessionAction& a) {
        script.push_back(a);
        lines.Write(script);
        return Execute(host, a);
    });
    SetDialoguePort(previous);
    lines.Write(script);
    if (!broke.empty()) {
        Report(broke, reportPath);
        return kSessionBrokeRule;
    }
    return kSessionHeld;
}

// --- children ---

// Runs the leak checker now (a child ends with _exit, which skips the check at exit); false in
// a build without it.
bool LeakedMemory() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

struct outcome {
    int code = 0;     // exit code, or 128 + signal
    std::string why;  // the report
    bool Finding() const {
        return code != kSessionHeld && code != kScriptMisfit && code != kNoOpenGL;
    }
    // Two outcomes of one fault: the same rule broken, or the same kind of death.
    bool SameAs(const outcome& o) const {
        if (code != o.code) return false;
        return why == o.why;
    }
};

// Runs body in a child process inside folder; its exit code and report.
template <typename bodyFn>
outcome InChild(const fs::path& folder, const fs::path& top, bodyFn body) {
    const fs::path report = folder.string() + ".report";
    std::error_code ec;
    fs::remove(report, ec);
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!PrepareFolder(folder, top) || chdir(folder.c_str()) != 0) _exit(kNoOpenGL);
        // The sanitizers' reports and the program's own noise go to a log beside the folder.
        const std::string log = folder.string() + ".log";
        if (std::FILE* f = std::freopen(log.c_str(), "w", stderr)) (void)f;
        int code = body(report.c_str());
        // The session's program is gone by now: whatever it allocated and did not free leaked.
        if (code == kSessionHeld && LeakedMemory()) {
            Report("memory leaked (the leak checker's report is in the log)", report.c_str());
            code = kSessionBrokeRule;
        }
        std::fflush(nullptr);
        _exit(code);
    }
    outcome o;
    int status = 0;
    waitpid(pid, &status, 0);
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(report);
    std::getline(in, o.why);
    if (o.why.empty()) {
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF)
            o.why =
                "a step took more than " + std::to_string(kStepSeconds) + " s of processor time";
        else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
            o.why = "a step took longer than " + std::to_string(kStepWallSeconds) + " s";
        else if (WIFSIGNALED(status))
            o.why = std::string("killed by signal ") + strsignal(WTERMSIG(status));
        else
            o.why = "ended with status " + std::to_string(o.code) + " (crash or sanitizer report)";
        // The sanitizer's own summary tells one fault from another.
        std::ifstream log(folder.string() + ".log");
        for (std::string line; std::getline(log, line);)
            if (line.find("SUMMARY:") != std::string::npos ||
                line.find("runtime error:") != std::string::npos) {
                o.why += ": " + line.substr(0, 200);
                break;
            }
    }
    return o;
}

outcome ReplayInChild(const std::vector<sessionAction>& actions, const fs::path& folder,
                      const fs::path& top) {
    return InChild(folder, top, [&](const char* report) { return ReplayHere(actions, report); });
}

// Deletes steps (halves, then smaller runs, then one at a time) while the script still fails
// the same way; the last steps (the undo and redo) go like any other.
std::vector<sessionAction> Shrink(std::vector<sessionAction> actions, const outcome& failure,
                                  const fs::path& folder, const fs::path& top, double deadline) {
    auto steps = Steps(actions);
    auto join = [](const std::vector<std::vector<sessionAction>>& s) {
        std::vector<sessionAction> all;
        for (const auto& step : s) all.insert(all.end(), step.begin(), step.end());
        return all;
    };
    for (size_t run = std::max<size_t>(1, steps.size() / 2); run >= 1; run /= 2) {
        for (size_t start = 0; start < steps.size() && Now() < deadline;) {
            auto fewer = steps;
            fewer.erase(fewer.begin() + start, fewer.begin() + std::min(steps.size(), start + run));
            if (!fewer.empty() && ReplayInChild(join(fewer), folder, top).SameAs(failure)) {
                steps = std::move(fewer);
            } else {
                start += run;
            }
        }
        if (run == 1) break;
    }
    return join(steps);
}

struct options {
    unsigned seed = 1;
    double seconds = 60;
    long steps = 100000;
    int sessionSteps = 60;
    fs::path findings = "explore-findings";
    std::vector<std::string> replay;
    std::string debugSeed, debugJournal;
};

bool ParseOptions(int argc, char** argv, options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (a != name || i + 1 >= argc) return nullptr;
            return argv[++i];
        };
        if (a == "--session" && i + 2 < argc) {
            // One made-up session in this process, its script written to the file named:
            // for looking into the explorer itself.
            o.debugSeed = argv[++i];
            o.debugJournal = argv[++i];
            continue;
        }
        if (a == "--replay") {
            for (++i; i < argc; ++i) o.replay.push_back(argv[i]);
            return !o.replay.empty();
        }
        if (const char* v = value("--seed"))
            o.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        else if (const char* v = value("--seconds"))
            o.seconds = std::atof(v);
        else if (const char* v = value("--steps"))
            o.steps = std::atol(v);
        else if (const char* v = value("--session-steps"))
            o.sessionSteps = std::atoi(v);
        else if (const char* v = value("--findings"))
            o.findings = v;
        else
            return false;
    }
    return o.seconds > 0 && o.steps > 0 && o.sessionSteps > 0;
}

int Replay(const options& o) {
    int broken = 0;
    const fs::path top = fs::current_path();
    const fs::path work = fs::temp_directory_path() / ("tarn-explore-" + std::to_string(getpid()));
    for (const std::string& path : o.replay) {
        parsedScript script;
        std::string error;
        if (!ReadSessionScriptFile(path, script, error)) {
            std::cerr << path << ": " << error << "\n";
            ++broken;
            continue;
        }
        const outcome r = ReplayInChild(script.actions, work, top);
        if (r.code == kSessionHeld) {
            std::cout << path << ": held\n";
            continue;
        }
        ++broken;
        std::cout << path << ": " << r.why << "\n";
        std::ifstream log(work.string() + ".log");
        std::cout << log.rdbuf();
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::remove(work.string() + ".log", ec);
    fs::remove(work.string() + ".report", ec);
    return broken == 0 ? 0 : 1;
}

int Explore(const options& o) {
    const fs::path top = fs::current_path();
    const fs::path work = fs::temp_directory_path() / ("tarn-explore-" + std::to_string(getpid()));
    const std::string journal = work.string() + ".tarn";
    const double end = Now() + o.seconds;
    long sessions = 0, steps = 0, findings = 0;
    std::set<std::string> found, pressed;
    std::cout << "explore: seed " << o.seed << ", " << o.seconds << " s, at most " << o.steps
              << " steps\n";
    for (unsigned seed = o.seed; Now() < end && steps < o.steps; ++seed) {
        const outcome r = InChild(work, top, [&](const char* report) {
            return ExploreHere(seed, o.sessionSteps, journal.c_str(), report);
        });
        ++sessions;
        parsedScript script = ParseSessionScript(std::string_view([&] {
            std::ifstream in(journal, std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            return s.str();
        }()));
        steps += static_cast<long>(Steps(script.actions).size());
        for (const sessionAction& a : script.actions)
            if (a.verb == sessionVerb::press) pressed.insert(a.text);
        if (r.code == kNoOpenGL) {
            std::cerr << "explore: " << r.why << "\n";
            return 2;
        }
        if (!r.Finding()) continue;
        if (!found.insert(r.why).second) continue;  // one script for each fault
        ++findings;
        std::cout << "finding (seed " << seed << "): " << r.why << "\n";
        const std::vector<sessionAction> shrunk =
            Shrink(script.actions, r, work, top, std::max(end, Now() + 120));
        fs::create_directories(o.findings);
        const fs::path out = o.findings / ("found_" + std::to_string(seed) + ".tarn");
        std::ofstream file(out, std::ios::binary);
        file << "# " << r.why << "\n" << WriteSessionScript(shrunk);
        std::cout << "  written to " << out.string() << " (" << Steps(shrunk).size() << " steps)\n";
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    for (const char* ext : {".log", ".report", ".tarn"}) fs::remove(work.string() + ext, ec);
    std::cout << sessions << " sessions, " << steps << " steps, " << findings << " findings\n";
    // The buttons of the command tree that the sessions pressed, and those they did not.
    commandTree tree;
    BuildCommandTree(tree);
    const std::vector<std::string> paths = PressPaths(tree);
    std::vector<std::string> missed;
    for (const std::string& p : paths)
        if (pressed.count(p) == 0) missed.push_back(p);
    std::cout << "buttons pressed: " << paths.size() - missed.size() << " of " << paths.size()
              << "\n";
    for (const std::string& p : missed) std::cout << "  not pressed: " << p << "\n";
    return findings == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: explore [--seed N] [--seconds S] [--steps N] [--session-steps N]"
                     " [--findings DIR]\n       explore --replay SCRIPT...\n";
        return 2;
    }
    // Mesa's software rasteriser draws on the calling thread only.
    setenv("LP_NUM_THREADS", "0", 0);
    if (!o.debugSeed.empty())
        return ExploreHere(static_cast<unsigned>(std::stoul(o.debugSeed)), o.sessionSteps,
                           o.debugJournal.c_str(), nullptr);
    return o.replay.empty() ? Explore(o) : Replay(o);
}
