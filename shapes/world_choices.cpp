// Counting the shapes of the world, copying into it, and the object choices: the lists of
// names from which commands let the user pick a shape.
#include <algorithm>
#include <iterator>

#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// --- counting ---

int world::CountMatching(const shapePredicate& matches) const {
    return static_cast<int>(std::count_if(worldShapes.begin(), worldShapes.end(),
                                          [&](shape* s) { return matches(*s); }));
}

bool world::AnyMatching(const shapePredicate& matches) const {
    // The predicate runs over the whole world even if the first shape already matches. A false
    // result has already told the user why, so callers can simply return.
    if (CountMatching(matches) > 0) return true;
    Message("There are no appropriate shapes in the world!");
    return false;
}

bool world::NoObjects() const {
    if (!worldShapes.empty()) return false;
    Message("There are no objects in the world!");
    return true;
}

// --- copies ---

// A copy the world refuses is destroyed here.
void world::CopyIntoWorld(const shape& s) {
    std::string name;
    if (!AskText("Enter new shape name:  ", name)) return;
    std::unique_ptr<shape> copy = s.Copy();
    if (AddToWorld(copy, name) != kAdded) SetStatusMessage("Error adding copy of shape to world!");
}

// --- object choices ---

void world::FillChoices() {
    choices = worldShapes;
    // Reset together with the list, so that a predicate left by FillChoicesMatching does not stay
    // beside the unfiltered choices.
    choiceFilter = nullptr;
}

void world::FillChoicesMatching(const shapePredicate& matches) {
    choices.clear();
    std::copy_if(worldShapes.begin(), worldShapes.end(), std::back_inserter(choices),
                 [&](shape* s) { return matches(*s); });
    choiceFilter = matches;
}

// The null past the end is what ends a caller's loop over 0, 1, 2 and so on. The pointer leads
// into the shape's own name, so it must not be kept across a rename or removal.
const char* world::ChoiceName(int index) const {
    if (index < 0 || index >= static_cast<int>(choices.size())) return nullptr;
    return choices[static_cast<std::size_t>(index)]->nodeP->name.c_str();
}

// Searches the current choices, not the whole world. The comparison respects letter case, and
// among equal names the first one wins.
shape* world::FindChoice(const std::string& name) const {
    for (shape* s : choices)
        if (s->nodeP->name == name) return s;
    return nullptr;
}

void world::ChooseFromList(const std::string& title, const choiceCommand& command) {
    if (!chooser_) {
        // The command still gets an answer, null, so it can treat this case like a cancelled
        // choice.
        command(nullptr);
        return;
    }
    chooser_(
        title, [this](int index) { return ChoiceName(index); }, command);
}

void world::ChooseFromNames(const std::string& title, std::vector<std::string> names,
                            const choiceCommand& command) {
    if (!chooser_) {
        command(nullptr);
        return;
    }
    // The closure owns the names, so the pointers it hands out stay valid for as long as the
    // chooser keeps it.
    chooser_(
        title,
        [names = std::move(names)](int index) -> const char* {
            if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
            return names[static_cast<std::size_t>(index)].c_str();
        },
        command);
}

void world::ShowObjectChoices(const std::function<void(shape*)>& command) {
    if (NoObjects()) return;
    FillChoices();
    // The name is looked up when the answer comes, in whatever choices holds at that moment.
    ChooseFromList("OBJECTS", [this, command](const char* name) {
        command(name != nullptr ? FindChoice(name) : nullptr);
    });
}

}  // namespace tarn
