/*
 * Keeps an opened list or input line as plain data together with its answer callback, until Choose
 * or Answer replies for the user. A reply moves the callback out, closes the port and only then
 * runs it, so one Open gives at most one answer. Close alone drops the callback without running
 * it.
 */
#include "shell/headless/headless_ports.h"

#include <algorithm>
#include <utility>

namespace tarn {

// --- selection list ---

void headlessList::Open(const std::string& title, const itemSource& items, answerFn answer,
                        bool /*movePointer*/) {
    title_ = title;
    rows_.clear();
    // The source marks its end with a null row: three items give rows 0 to 2 and stop at i = 3.
    for (int i = 0; const char* row = items(i); ++i) rows_.emplace_back(row);
    answer_ = std::move(answer);
    open_ = true;
    navigator_.SetSelectionListVisible(true);
}

void headlessList::Close() {
    open_ = false;
    rows_.clear();
    answer_ = nullptr;
    navigator_.SetSelectionListVisible(false);
}

// The list empties and hides itself before the chooser hears the answer, which may open it
// again.
bool headlessList::Choose(const std::string& name) {
    if (!open_) return false;
    if (!name.empty() && std::find(rows_.begin(), rows_.end(), name) == rows_.end()) return false;
    answerFn answer = std::move(answer_);
    Close();
    if (answer) answer(name.empty() ? nullptr : name.c_str());
    return true;
}

// --- input line ---

void headlessInput::Open(const std::string& prompt, const std::string& defaultText,
                         answerFn answer) {
    prompt_ = prompt;
    default_ = defaultText;
    answer_ = std::move(answer);
    open_ = true;
}

void headlessInput::Close() {
    open_ = false;
    answer_ = nullptr;
}

bool headlessInput::Answer(sessionVerb verb, const std::string& text) {
    if (!open_) return false;
    // Built before the callback runs, so an empty answer arrives as a pointer to "" while cancel
    // arrives as null.
    std::string typed = verb == sessionVerb::answer        ? text
                        : verb == sessionVerb::keepDefault ? default_
                                                           : std::string();
    answerFn answer = std::move(answer_);
    Close();
    if (!answer) return true;
    answer(verb == sessionVerb::cancel ? nullptr : &typed);
    return true;
}

}  // namespace tarn
