#include "files/undo_history.h"

#include <algorithm>
#include <utility>

#include "display/view_area.h"
#include "files/world_image.h"
#include "shapes/shape.h"
#include "shapes/shape_node.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"
#include "shell/fixed_controls.h"
#include "shell/menu_panel.h"

namespace tarn {

namespace {

// Where a shape stands in the tree: the index of its node among its siblings at every level
// below the root. Names will not do: siblings may share one, and a name may hold a '/'.
std::vector<std::size_t> PlaceOf(const shape* s) {
    std::vector<std::size_t> place;
    for (const shapeNode* n = s ? s->nodeP : nullptr; n && n->parent; n = n->parent) {
        std::size_t index = 0;
        for (const shapeNode* c = n->parent->firstChild; c && c != n; c = c->nextSibling) ++index;
        place.push_back(index);
    }
    std::reverse(place.begin(), place.end());
    return place;
}

// The shape at place in w; null when the tree has no node there.
shape* FindByPlace(world& w, const std::vector<std::size_t>& place) {
    shapeNode* node = &w.RootNode();
    for (std::size_t index : place) {
        shapeNode* child = node->firstChild;
        for (std::size_t i = 0; child && i < index; ++i) child = child->nextSibling;
        if (!child) return nullptr;
        node = child;
    }
    return node->shape;
}

// Where the current polygon and spline of w stand.
undoHistory::figurePlaces PlacesOf(const currentFigures& f) {
    undoHistory::figurePlaces p;
    if (f.polygon) p.polygon = PlaceOf(f.polygon);
    if (f.spline) p.spline = PlaceOf(f.spline);
    p.polygonHighlighted = f.polygonHighlighted;
    p.splineHighlighted = f.splineHighlighted;
    p.polygonVisit = f.polygonVisit;
    p.splineVisit = f.splineVisit;
    return p;
}

// The first button of tree that runs id: what the user pressed to run it.
std::string LabelOf(const commandTree& tree, commandId id) {
    for (const menuPanel* panel : tree.Panels())
        for (const menuButton& b : panel->buttons)
            if (!b.header && !b.submenu && b.command == id) return b.label;
    const std::string fixed = FixedButtonLabel(id);
    return fixed.empty() ? "command" : fixed;
}

}  // namespace

undoHistory::undoHistory(viewArea& area, std::size_t maxSteps, std::size_t maxBytes)
    : area_(area), maxSteps_(maxSteps), maxBytes_(maxBytes) {
    area_.world.SetTickRunner(this);
    SetNameListener([this](const std::string& name) {
        if (open_ && openObject_.empty() && !name.empty()) openObject_ = name;
    });
}

undoHistory::~undoHistory() {
    if (area_.world.TickRunner() != this) return;
    area_.world.SetTickRunner(nullptr);
    SetNameListener(nullptr);
}

void undoHistory::Watch(commandTree& tree) {
    tree.SetCommandObserver([this, &tree](commandId id) { BeforeCommand(LabelOf(tree, id)); });
}

// The image that settles the command before is also the world before this one: nothing can
// change the world in between, so a command costs one image of the world, not two.
void undoHistory::BeforeCommand(const std::string& label, const std::string& object) {
    open_ = Take(SettleOpen());
    openLabel_ = label;
    openObject_ = object;
}

void undoHistory::Settle() { SettleOpen(); }

void undoHistory::MotionTicks(int ticks) {
    world& w = area_.world;
    if (!open_ || openChanged_) {
        w.MotionTick(ticks);
        return;
    }
    const std::optional<std::string> now = Image();
    w.MotionTick(ticks);
    if (!now || *now != open_->image) {
        openChanged_ = true;
        return;
    }
    if (std::optional<std::string> after = Image()) open_->image = std::move(*after);
}

void RunMotionTicks(world& w, int ticks) {
    if (motionTickRunner* runner = w.TickRunner()) {
        runner->RunTicks(ticks);
    } else {
        w.MotionTick(ticks);
    }
}

// The command settled by an Undo or Redo may still be running: its mouse mode or chooser can
// finish it after the step is taken back. It goes on from the world the Undo or Redo left,
// under its own name, and a change it makes from here is a step like any other.
void undoHistory::Reopen(std::optional<std::string> image) {
    if (settledOpen_) open_ = Take(std::move(image));
}

std::optional<std::string> undoHistory::SettleOpen() {
    settledOpen_ = open_.has_value();
    openChanged_ = false;
    if (!open_) return std::nullopt;
    std::optional<snapshot> before = std::move(open_);
    open_.reset();
    std::optional<std::string> now = Image();
    if (!now) return std::nullopt;
    if (*now == before->image) return now;
    std::string label = openLabel_;
    if (!openObject_.empty()) label += " " + openObject_;
    for (step& s : redo_) bytes_ -= s.world.image.size();
    redo_.clear();
    Push(undo_, {std::move(*before), std::move(label)});
    return now;
}

bool undoHistory::Undo() {
    std::optional<std::string> image = SettleOpen();
    if (undo_.empty()) {
        DialoguePort().Beep();
        SetStatusMessage("Nothing to undo");
        Reopen(std::move(image));
        return false;
    }
    std::optional<snapshot> now = Take(std::move(image));
    step last = std::move(undo_.back());
    undo_.pop_back();
    bytes_ -= last.world.image.size();
    if (!now || !Apply(last.world)) {
        DialoguePort().Beep();
        Reopen();
        return false;
    }
    SetStatusMessage("Undone: " + last.label);
    Push(redo_, {std::move(*now), std::move(last.label)});
    Reopen();
    return true;
}

bool undoHistory::Redo() {
    std::optional<std::string> image = SettleOpen();
    if (redo_.empty()) {
        DialoguePort().Beep();
        SetStatusMessage("Nothing to redo");
        Reopen(std::move(image));
        return false;
    }
    std::optional<snapshot> now = Take(std::move(image));
    step next = std::move(redo_.back());
    redo_.pop_back();
    bytes_ -= next.world.image.size();
    if (!now || !Apply(next.world)) {
        DialoguePort().Beep();
        Reopen();
        return false;
    }
    SetStatusMessage("Redone: " + next.label);
    Push(undo_, {std::move(*now), std::move(next.label)});
    Reopen();
    return true;
}

void undoHistory::Clear() {
    open_.reset();
    settledOpen_ = false;
    openChanged_ = false;
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
}

std::optional<undoHistory::snapshot> undoHistory::Take(std::optional<std::string> image) const {
    if (!image) image = Image();
    if (!image) return std::nullopt;
    snapshot s;
    s.image = std::move(*image);
    for (int i = 0; i < 2; ++i) s.cameras[i] = area_.View(i).cam;
    s.currentPlace = PlaceOf(area_.world.Current());
    s.figures = PlacesOf(Figures());
    return s;
}

// A highlighted polygon or spline is kept in its own hue: the highlight belongs to the panel
// that is open, not to the world, and is put on again below when the figure comes back.
std::optional<std::string> undoHistory::Image() const {
    std::optional<std::string> image;
    const auto take = [this, &image] { image = SaveWorldToBuffer(area_.world); };
    if (figures_.inOwnHues) {
        figures_.inOwnHues(area_.world, take);
    } else {
        take();
    }
    return image;
}

currentFigures undoHistory::Figures() const {
    return figures_.current ? figures_.current(area_.world) : currentFigures{};
}

// The polygon and spline being edited come back as they were in the world restored when that
// was taken during the same visit of their panel (a step taken back inside SPLINES leaves its
// spline current and highlighted); a world of an earlier visit keeps the figures of this one,
// where it holds them.
bool undoHistory::Apply(const snapshot& s) {
    world& w = area_.world;
    figurePlaces use = PlacesOf(Figures());
    if (s.figures.polygonVisit == use.polygonVisit) {
        use.polygon = s.figures.polygon;
        use.polygonHighlighted = s.figures.polygonHighlighted;
    }
    if (s.figures.splineVisit == use.splineVisit) {
        use.spline = s.figures.spline;
        use.splineHighlighted = s.figures.splineHighlighted;
    }
    if (!RestoreWorldFromBuffer(w, s.image)) return false;
    currentFigures figures;
    figures.polygon = use.polygon ? FindByPlace(w, *use.polygon) : nullptr;
    figures.spline = use.spline ? FindByPlace(w, *use.spline) : nullptr;
    figures.polygonHighlighted = use.polygonHighlighted;
    figures.splineHighlighted = use.splineHighlighted;
    if (figures_.takeUp) figures_.takeUp(area_, figures);
    shape* current = FindByPlace(w, s.currentPlace);
    w.SetCurrent(current ? current : &w.Root());
    for (int i = 0; i < 2; ++i) area_.View(i).SetViewCamera(s.cameras[i]);
    area_.Refresh();
    return true;
}

void undoHistory::Push(std::deque<step>& steps, step s) {
    // An image is written with room to spare; a step keeps only its bytes.
    s.world.image.shrink_to_fit();
    bytes_ += s.world.image.size();
    steps.push_back(std::move(s));
    Trim();
}

// Oldest undo steps go first, then the redo steps farthest from now.
void undoHistory::Trim() {
    while (!undo_.empty() && (undo_.size() > maxSteps_ || bytes_ > maxBytes_)) Drop(undo_, true);
    while (!redo_.empty() && (redo_.size() > maxSteps_ || bytes_ > maxBytes_)) Drop(redo_, true);
}

void undoHistory::Drop(std::deque<step>& steps, bool oldest) {
    step& s = oldest ? steps.front() : steps.back();
    bytes_ -= s.world.image.size();
    if (oldest) {
        steps.pop_front();
    } else {
        steps.pop_back();
    }
}

}  // namespace tarn
