/*
 * Offers the world's parametric curves in a list and hands a copy of the chosen one to a receiver;
 * a separate prompt changes a curve's resolution.
 */
#include "shapes/curves/curve_select.h"

#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

bool IsParametricCurve(const shape& s) { return s.Kind() == 3; }

}  // namespace

bool SelectPcCurve(world& w, pcurveReceiver receive) {
    if (!w.AnyMatching(IsParametricCurve)) return false;
    w.FillChoicesMatching(IsParametricCurve);
    // The callback refers to w, so the world must outlive the pending choice.
    w.ChooseFromList("PRM CURVS", [&w, receive = std::move(receive)](const char* name) {
        DoSelectPcCurve(w, name, receive);
    });
    return true;
}

void DoSelectPcCurve(world& w, const char* name, const pcurveReceiver& receive) {
    if (name == nullptr) {
        SetStatusMessage("No curve was selected!");
        return;
    }
    const shape* chosen = w.FindInWorld(name);
    if (chosen == nullptr) {
        SetStatusMessage("Impossible case #1 in DoSelectPcCurve!");
        return;
    }
    std::unique_ptr<shape> copy = chosen->Copy();
    pcurve* curve = copy->AsPcurve();
    if (curve == nullptr) {
        SetStatusMessage("Impossible case #2 in DoSelectPcCurve!");
        return;
    }
    // Ownership moves to the pcurve pointer only after the null check, so a copy that is no
    // parametric curve is still freed.
    copy.release();
    receive(std::unique_ptr<pcurve>(curve));
}

bool AskCurveRes(pcurve& c, const std::string& name) {
    int res = c.GetCurveRes();
    if (!AskInt("New resolution for " + name + ":  ", res)) return false;
    c.SetCurveRes(res);
    return true;
}

}  // namespace tarn
