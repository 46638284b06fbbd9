#include "commands/edit_commands.h"

#include <memory>
#include <optional>
#include <vector>

#include "commands/command_states.h"
#include "commands/object_state.h"
#include "display/view_area.h"
#include "render/textures.h"
#include "shapes/curves/pcurve.h"
#include "shapes/surfaces/psurface.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/choosers.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr int kParametricCurve = 3;
constexpr int kParametricSurface = 5;

bool HasResolution(const shape& s) { return s.IsParametric() || s.HasDiscreteRes(); }
bool IsParametricShape(const shape& s) { return s.IsParametric(); }
bool TakesTexture(const shape& s) { return s.TakesTexture(); }
bool HasTexture(const shape& s) { return s.HasTexture(); }

// The list titled title of the shapes that match, after AnyMatching; the chosen one goes to
// act. Nothing chosen shows noChoice and a name outside the list "Impossible case in " + step
// + "!", both on the status line.
void ChooseMatchingThen(world& w, const shapePredicate& matches, const char* title,
                        const char* step, const char* noChoice,
                        std::function<void(shape&, const std::string&)> act) {
    // With no match the command ends here: no list opens and act is not called.
    if (!w.AnyMatching(matches)) return;
    w.FillChoicesMatching(matches);
    // The callback copies act but keeps w by reference and step and noChoice as bare pointers, so
    // the world and both texts must outlive the list. The callers pass string literals.
    w.ChooseFromList(title, [&w, step, noChoice, act](const char* name) {
        if (name == nullptr) return SetStatusMessage(noChoice);
        shape* s = w.FindChoice(name);
        if (s == nullptr) return SetStatusMessage(std::string("Impossible case in ") + step + "!");
        act(*s, name);
    });
}

// Works like ChooseMatchingThen but fills the list without a predicate or a check for matches, and
// hands act the shape without its name.
void ChooseObjectThen(world& w, const char* step, std::function<void(shape&)> act) {
    w.FillChoices();
    w.ChooseFromList("OBJECTS", [&w, step, act](const char* name) {
        if (name == nullptr) return SetStatusMessage("No object was selected!");
        shape* s = w.FindChoice(name);
        if (s == nullptr) return SetStatusMessage(std::string("Impossible case in ") + step + "!");
        act(*s);
    });
}

// --- resolution and domain ---

void UseEditResShape(world& w, shape& s, const std::string& name) {
    const std::string prompt = "New resolution for " + name + ":  ";
    const int kind = s.Kind();
    if (kind == kParametricCurve && s.AsPcurve() != nullptr) {
        pcurve& c = *s.AsPcurve();
        int res = c.GetCurveRes();
        if (!AskInt(prompt, res)) return;
        c.SetCurveRes(res);
    } else if (kind == kParametricSurface && s.AsPsurface() != nullptr) {
        psurface& surface = *s.AsPsurface();
        int ures = 1, vres = 1;
        surface.GetRes2d(ures, vres);
        if (!AskTwoInts(prompt, ures, vres)) return;
        surface.SetRes2d(ures, vres);
    } else if (kind >= 2 && kind <= 5) {
        int res = s.GetRes();
        if (!AskInt(prompt, res)) return;
        s.SetRes(res);
    }
    w.Views().Refresh();
}

void UseEditDomShape(shape& s, const std::string& name) {
    if (s.Kind() == kParametricCurve && s.AsPcurve() != nullptr) {
        pcurve& c = *s.AsPcurve();
        float lower = 0, upper = 1;
        c.GetDomain(lower, upper);
        if (!AskTwoFloats("New domain for " + name + ":  ", lower, upper)) return;
        c.SetDomain(lower, upper);
        RefreshViewsOf(s);
        return;
    }
    if (s.Kind() != kParametricSurface || s.AsPsurface() == nullptr) return;
    psurface& surface = *s.AsPsurface();
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    surface.GetDomain2d(u0, u1, v0, v1);
    if (!AskTwoFloats("New u-domain for " + name + ":  ", u0, u1)) return;
    if (!AskTwoFloats("New v-domain for " + name + ":  ", v0, v1)) return;
    surface.SetDomain2d(u0, u1, v0, v1);
    RefreshViewsOf(s);
}

// --- textures ---

// The Textures dialog as a list of the three built-in textures; its answer is the index of
// the texture chosen, or none.
constexpr const char* kTextureNames[kBuiltinTextureCount] = {"CHECKER", "SKY", "ROCK"};

// Turns the picked name into its index in kTextureNames, so "SKY" gives 1. The order of that array
// must therefore match the indices BuiltinTexture takes.
void ChooseBuiltinTexture(world& w, std::function<void(std::optional<int>)> chosen) {
    std::vector<std::string> names(std::begin(kTextureNames), std::end(kTextureNames));
    w.ChooseFromNames("TEXTURES", names, [chosen](const char* name) {
        if (name != nullptr) {
            // The return after a match keeps chosen from being called a second time with no value
            // below.
            for (int i = 0; i < kBuiltinTextureCount; ++i)
                if (std::string(name) == kTextureNames[i]) return chosen(i);
        }
        chosen(std::nullopt);
    });
}

void GiveTexture(world& w, shape* target, std::unique_ptr<texture> t) {
    if (Alive(w, target) == nullptr) return;
    target->SetTreeTexture(std::move(t));
    w.Views().Refresh();
}

}  // namespace

void AffixCommand(commandStates& states, world& w) {
    objectCommandState& st = states.objects;
    ChooseObjectThen(w, "GetFirstObject", [&st, &w](shape& first) {
        st.affixFirst = &first;
        ChooseObjectThen(w, "GetSecondObject", [&st, &w](shape& second) {
            st.affixSecond = &second;
            shape* a = Alive(w, st.affixFirst);
            if (a == nullptr) return;
            if (a == &second) return Message("Cannot affix a shape to itself!");
            w.AffixTo(*a, second);
        });
    });
}

void EditResCommand(world& w) {
    ChooseMatchingThen(w, HasResolution, "SHAPES", "UseEditResShape", "No shape was selected!",
                       [&w](shape& s, const std::string& name) { UseEditResShape(w, s, name); });
}

void EditDomCommand(world& w) {
    ChooseMatchingThen(w, IsParametricShape, "SHAPES", "UseEditResShape", "No shape was selected!",
                       [](shape& s, const std::string& name) { UseEditDomShape(s, name); });
}

void ExistingTextureCommand(world& w, builtinTextures& textures) {
    ChooseMatchingThen(w, TakesTexture, "SURFACES", "UseTextureShape", "No object was selected!",
                       [&w, &textures](shape& s, const std::string&) {
                           shape* target = &s;
                           ChooseBuiltinTexture(w, [&w, &textures, target](std::optional<int> i) {
                               if (!i) return Message("No texture was picked!");
                               std::unique_ptr<texture> t = BuiltinTexture(textures, *i);
                               if (!t) return Message("Unable to create new texture!");
                               GiveTexture(w, target, std::move(t));
                           });
                       });
}

std::string TexturePathFor(const std::string& name) {
    // "rock.old.bmp" gives the stem "rock". A name without a dot is kept whole, because find then
    // returns npos and substr runs to the end.
    const std::string stem = name.substr(0, name.find('.'));
    return ResolveFileName(TextureDirectory(), stem, ".bmp");
}

void FileTextureCommand(commandStates& states, world& w) {
    interaction& modes = states.modes;
    ChooseMatchingThen(
        w, TakesTexture, "SURFACES", "UseTextureShape", "No shape was selected!",
        [&modes, &w](shape& s, const std::string&) {
            shape* target = &s;
            ChooseFile(modes, TextureDirectory() + "*.BMP", "*.BMP",
                       [&w, target](std::optional<std::string> name) {
                           if (!name) return;
                           std::unique_ptr<texture> t = TextureFromFile(TexturePathFor(*name));
                           if (!t) return Message("Unable to create new texture from file!");
                           t->ownsPixels = 1;
                           GiveTexture(w, target, std::move(t));
                       });
        });
}

void DeleteTextureCommand(world& w) {
    ChooseMatchingThen(w, HasTexture, "SURFACES", "UseTextureShape", "No object was selected!",
                       [&w](shape& s, const std::string&) { GiveTexture(w, &s, nullptr); });
}

void BindEditCommands(commandTree& tree, viewArea& area, commandStates& states,
                      builtinTextures& textures) {
    world& w = area.world;
    tree.BindCommand(commandId::affix, [&states, &w] { AffixCommand(states, w); });
    tree.BindCommand(commandId::editRes, [&w] { EditResCommand(w); });
    tree.BindCommand(commandId::editDomain, [&w] { EditDomCommand(w); });
    tree.BindCommand(commandId::textureExisting,
                     [&w, &textures] { ExistingTextureCommand(w, textures); });
    tree.BindCommand(commandId::textureFromFile, [&states, &w] { FileTextureCommand(states, w); });
    tree.BindCommand(commandId::textureDelete, [&w] { DeleteTextureCommand(w); });
}

}  // namespace tarn
