// Undo and redo of whatever changes the world, built on in-memory world images.
//
// Before each command the history takes the world as it is (its image, both views' cameras
// and the current object); when the next command starts, or undo or redo is asked for, that
// command is settled: if the world's image changed, the snapshot taken before it becomes an
// undo step named after the command and its object, as the user gave them: the first name
// typed, chosen from a list or given as a file while the command ran ("Block box", "ReadShp
// sugar", "Teapot"). So every command that changes the world is undoable,
// also those that finish later through a mouse mode or a chooser (after an Undo or Redo too:
// the command settled by them goes on from the world they leave), and commands that only look
// at the world leave no step. The history keeps at most maxSteps steps and maxBytes bytes of
// images; the oldest steps go first.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shapes/display.h"
#include "shapes/world.h"

namespace tarn {

class commandTree;
class shape;
class viewArea;
class world;

// The current polygon and spline (null: none), whether each is highlighted, and the visits of
// their panels.
struct currentFigures {
    shape* polygon = nullptr;
    shape* spline = nullptr;
    bool polygonHighlighted = false;
    bool splineHighlighted = false;
    int polygonVisit = 0;
    int splineVisit = 0;
};

// How the history reaches the figures that the editing commands keep besides the world; those
// commands stand beside this layer and give these (commands/edit_state.h). current: the figures
// of a world as they are now; inOwnHues: runs takeImage while the current figures wear their
// own hues instead of the highlight colour; takeUp: the figures of a restored world become the
// current ones. A history given none keeps the world alone.
struct figureKeeping {
    std::function<currentFigures(const world&)> current;
    std::function<void(const world&, const std::function<void()>& takeImage)> inOwnHues;
    std::function<void(viewArea&, const currentFigures&)> takeUp;
};

class undoHistory : private motionTickRunner {
public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    // The newest history of the area's world runs its timer's ticks (RunMotionTicks) and hears
    // the names the user gives (dialogue.h) until it goes.
    explicit undoHistory(viewArea& area, std::size_t maxSteps = kMaxSteps,
                         std::size_t maxBytes = kMaxBytes);
    ~undoHistory();
    undoHistory(const undoHistory&) = delete;
    undoHistory& operator=(const undoHistory&) = delete;

    // Calls BeforeCommand with the command's button label before every command of tree runs.
    void Watch(commandTree& tree);
    // Keeps the figures being edited with every step, through keeping.
    void KeepFigures(figureKeeping keeping) { figures_ = std::move(keeping); }

    // Settles the command before, then takes the world as it is before the command label.
    // object names what it acts on when the caller knows it (the file of an `open` line);
    // otherwise the first name the user gives while it runs does.
    void BeforeCommand(const std::string& label, const std::string& object = std::string());
    // Turns the open command into an undo step when it changed the world.
    void Settle();
    // Runs ticks ticks of the motion timer. Ticks are no command and make no step: while the
    // open command has changed nothing, the world the ticks leave becomes the world before
    // it, so a view-only command during an animation leaves no step and a change it finishes
    // with later takes back none of the moves made before. Costs two world images a batch
    // while an open command has changed nothing, none otherwise.
    void MotionTicks(int ticks);

    // The world before the last step, with "Undone: " + its name on the status line; a beep
    // and "Nothing to undo" when there is nothing to undo, false then (and a beep when the
    // image cannot be read back).
    bool Undo();
    // The world after the last undone step, with "Redone: " + its name; a beep and "Nothing
    // to redo" when none.
    bool Redo();
    // Forgets every step (a new world).
    void Clear();

    std::size_t UndoSteps() const { return undo_.size(); }
    std::size_t RedoSteps() const { return redo_.size(); }
    // The view area whose world it keeps.
    viewArea& Area() const { return area_; }
    // Bytes of the images kept.
    std::size_t Bytes() const { return bytes_; }

    // Where a shape stands: its node's index among its siblings at each level below the root
    // (empty: the root).
    using treePlace = std::vector<std::size_t>;
    // Where the current polygon and spline stand (none: no such figure), whether each was
    // highlighted, and the panel visits they belonged to.
    struct figurePlaces {
        std::optional<treePlace> polygon, spline;
        bool polygonHighlighted = false, splineHighlighted = false;
        int polygonVisit = 0, splineVisit = 0;
    };

private:
    void RunTicks(int ticks) override { MotionTicks(ticks); }

    struct snapshot {
        std::string image;
        camera cameras[2];
        treePlace currentPlace;
        figurePlaces figures;
    };
    struct step {
        snapshot world;
        std::string label;
    };

    // The image of the world as an undo step keeps it.
    std::optional<std::string> Image() const;
    // The figures being edited, as they are now (none when no figures are kept).
    currentFigures Figures() const;
    // The world as it is, with image as its image when one was just taken.
    std::optional<snapshot> Take(std::optional<std::string> image = std::nullopt) const;
    // Settle, handing back the image of the world taken to settle it (none when no command
    // was open or the image failed).
    std::optional<std::string> SettleOpen();
    // Opens the command that the last Undo or Redo settled again, on the world as it is now
    // (image when one was just taken).
    void Reopen(std::optional<std::string> image = std::nullopt);
    bool Apply(const snapshot& s);
    void Push(std::deque<step>& steps, step s);
    void Trim();
    void Drop(std::deque<step>& steps, bool oldest);

    viewArea& area_;
    figureKeeping figures_;
    std::size_t maxSteps_, maxBytes_;
    std::optional<snapshot> open_;
    std::string openLabel_;
    std::string openObject_;
    bool settledOpen_ = false;  // the last SettleOpen found a command open
    bool openChanged_ = false;  // a tick batch found the open command's change
    std::deque<step> undo_, redo_;
    std::size_t bytes_ = 0;
};

// Runs ticks ticks of w's motion timer through the newest undo history of w (its tick runner,
// undoHistory::MotionTicks), or straight on when no history watches w: how the hosts deliver
// the timer's ticks.
void RunMotionTicks(world& w, int ticks);

}  // namespace tarn
