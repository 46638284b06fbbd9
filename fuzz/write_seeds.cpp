// Writes the seed corpus of shape_record_fuzz: the record of every kind sample, code byte
// first, as fuzz/corpus/shape_record_fuzz/seed_<label>, and the records that found faults, as
// regress_<fault>. Run from the top of the repository:
//   build-tests/fuzz/write_fuzz_seeds fuzz/corpus/shape_record_fuzz
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "animation/motions.h"
#include "animation/paths.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/dummy_shape.h"
#include "shapes/image_io.h"
#include "shapes/texture.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/kind_samples.h"

namespace {

using namespace tarn;

std::string Record(const shape& s) {
    std::ostringstream bytes;
    imageWriter writer(bytes);
    s.WriteIma(writer);
    return bytes.str();
}

const test::kindSample& Sample(const std::string& label) {
    for (const test::kindSample& s : test::EveryKindSample())
        if (label == s.label) return s;
    std::abort();
}

bool Put(const std::string& folder, const std::string& name, const std::string& bytes) {
    const std::string path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// The inputs that found faults in the readers.
bool WriteRegressions(const std::string& folder) {
    // A texture whose row length wrapped in 32 bits passed the renderer's size check.
    block textured(1, 2, 3);
    auto t = std::make_unique<texture>();
    t->name = "forged.bmp";
    t->width = 1431655766;
    t->height = 1;
    textured.SetTexture(std::move(t));
    bool ok = Put(folder, "regress_texture_width_wraps", Record(textured));
    // A dcircle resolution was not bounded: its body asked for gigabytes.
    std::string circle = Record(*Sample("dcircle").make());
    test::PutWord(circle, 129, 0x7fffffff);
    ok = Put(folder, "regress_dcircle_huge_resolution", circle) && ok;
    // A sphere at the old bound of 4096 took 1.4 GB.
    std::string sphere = Record(*Sample("dsphere").make());
    test::PutWord(sphere, 197, 4096);
    ok = Put(folder, "regress_dsphere_resolution_4096", sphere) && ok;
    // Null label texts (4 bytes each) were refused from a stream of known size only.
    const std::string labels = Record(*Sample("lbld_points_blank").make());
    const std::size_t first = labels.size() - 3 * 33;
    std::string nulls = labels.substr(0, first);
    for (int i = 0; i < 3; ++i)
        nulls += labels.substr(first + 33 * i, 28) + std::string("\xff\xff\xff\xff", 4);
    return Put(folder, "regress_lbld_null_texts", nulls) && ok;
}

// Shapes carrying each motion and path: their records nest the motion's, the path's and the
// path curve's records.
bool WriteMotionSeeds(const std::string& folder) {
    dummyShape spun;
    frame turn;
    FrameFromRpy(0, 0, 0.017453f, 0, 0, 0, turn);
    spun.SetMotion(std::make_unique<frameMotion>(turn));
    bool ok = Put(folder, "seed_frame_motion", Record(spun));

    block riding(1, 1, 1);
    riding.MakeBody();
    auto square = std::make_unique<pwlCurve>(
        std::vector<point3>{{5, -5, 0}, {5, 5, 0}, {-5, 5, 0}, {-5, -5, 0}, {5, -5, 0}});
    square->SetPathRes(128);
    riding.SetMotion(std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(square))));
    ok = Put(folder, "seed_pwl_path_motion", Record(riding)) && ok;

    dummyShape rounding;
    rounding.SetMotion(
        std::make_unique<pathMotion>(std::make_unique<smoothPath>(MakeCircle(3, 24))));
    ok = Put(folder, "seed_smooth_path_motion", Record(rounding)) && ok;

    // A path whose curve carries a path motion of its own, twice over.
    auto inner = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {1, 0, 0}});
    for (int level = 0; level < 2; ++level) {
        auto outer = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {0, 1, 0}});
        outer->SetMotion(std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(inner))));
        inner = std::move(outer);
    }
    return Put(folder, "seed_nested_path_motions", Record(*inner)) && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fuzz_seeds FOLDER\n");
        return 2;
    }
    bool ok = true;
    for (const test::kindSample& sample : test::EveryKindSample())
        ok = Put(argv[1], std::string("seed_") + sample.label, Record(*sample.make())) && ok;
    ok = WriteMotionSeeds(argv[1]) && ok;
    return ok && WriteRegressions(argv[1]) ? 0 : 1;
}
