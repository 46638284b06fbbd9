// Writes the seed corpus of the world image fuzz targets: images the program itself writes.
// Run from the top of the repository:
//   build-tests/fuzz/write_image_seeds fuzz/corpus/world_image_fuzz
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "files/world_image.h"
#include "shapes/image_io.h"
#include "shell/dialogue/dialogue.h"
#include "shell/headless/record_kinds.h"
#include "tests/files/image_fixtures.h"

namespace {

using namespace tarn;

// Shows nothing: the kinds' notes while the worlds are built are not the seeds' business.
class silentPort : public dialoguePort {
public:
    void ShowMessage(const std::string&) override {}
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    // Questions asked while the worlds are built are answered no or cancelled, so none of them
    // waits for a user.
    int AskYesNo(const std::string&) override { return kNo; }
    int AskLine(const std::string&, std::string&) override { return kCancelled; }
};

// An open that fails, as for a folder that does not exist, leaves the stream failed, so the one
// check after the write catches that too.
bool Put(const std::string& folder, const std::string& name, const std::string& bytes) {
    const std::string path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

std::string ShapeImage(world& w, const shape& s) {
    std::ostringstream bytes;
    imageWriter out(bytes);
    WriteImage(out, w, s, kShapeImageFlag);
    return bytes.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_image_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    silentPort silent;
    SetDialoguePort(&silent);
    RegisterEveryRecordKind();
    bool ok = true;
    {
        world w;
        test::AddAffixedWorld(w);
        ok = Put(folder, "seed_every_kind_affixed", SaveWorldToBuffer(w).value_or("")) && ok;
        ok = Put(folder, "seed_parts_object", ShapeImage(w, *w.FindInWorld("parts"))) && ok;
    }
    {
        world w;
        test::AddEveryKind(w);
        w.FindInWorld("box")->SetMotion(nullptr);
        ok = Put(folder, "seed_every_kind", SaveWorldToBuffer(w).value_or("")) && ok;
    }
    {
        world w;
        shape* parent = &w.Root();
        for (int level = 0; level < 20; ++level)
            parent =
                test::Put(w, *parent, std::make_unique<dummyShape>(), "n" + std::to_string(level));
        ok = Put(folder, "seed_chain", SaveWorldToBuffer(w).value_or("")) && ok;
    }
    {
        world w;
        ok = Put(folder, "seed_empty_world", SaveWorldToBuffer(w).value_or("")) && ok;
    }
    {
        // Deeper than any bound the tree once had.
        world w;
        shape* parent = &w.Root();
        for (int level = 0; level < 1002; ++level)
            parent =
                test::Put(w, *parent, std::make_unique<dummyShape>(), "n" + std::to_string(level));
        ok = Put(folder, "seed_deep_chain", SaveWorldToBuffer(w).value_or("")) && ok;
    }
    {
        // Ten curves, each moving along a copy of the one before: motions nested nine deep.
        world w;
        shape* before = nullptr;
        for (int k = 0; k < 10; ++k) {
            auto curve = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {2, 0, 0}});
            curve->MakeBody();
            if (before != nullptr) {
                std::unique_ptr<pwlCurve> path(before->Copy().release()->AsPwlCurve());
                curve->SetMotion(
                    std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(path))));
            }
            before = test::Put(w, w.Root(), std::move(curve), "c" + std::to_string(k));
        }
        ok = Put(folder, "seed_curves_along_curves", SaveWorldToBuffer(w).value_or("")) && ok;
    }
    SetDialoguePort(nullptr);
    return ok ? 0 : 1;
}
