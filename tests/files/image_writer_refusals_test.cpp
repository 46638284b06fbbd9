// What the world-image readers refuse, the writers do not write: a world holding a value that
// is not finite (or out of a reader's bounds) is not saved, with the record's alert, and the
// same world with the value put right saves and reads back.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/motion_image.h"
#include "animation/motions.h"
#include "animation/paths.h"
#include "files/world_image.h"
#include "robots/robot.h"
#include "shapes/discrete/block.h"
#include "shapes/world.h"
#include "shell/headless/record_kinds.h"
#include "tests/files/image_fixtures.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct refusal {
    const char* name;
    // Puts its shape in the world and returns what spoils it (or mends it, with false).
    std::function<std::function<void(bool spoil)>(world&)> build;
    std::string alert;  // the message or status text the refusal shows
};

pathObject& PathOf(shape& s) { return *GetPath(s.motionP.get()); }

shape* BoxOnSquare(world& w) {
    shape* box = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "box");
    box->SetMotion(std::make_unique<pathMotion>(
        std::make_unique<pwlPath>(std::make_unique<pwlCurve>(test::Square()))));
    return box;
}

const refusal kRefusals[] = {
    {"a path point",
     [](world& w) {
         shape* box = BoxOnSquare(w);
         return std::function<void(bool)>(
             [box](bool spoil) { PathOf(*box).curPt.y = spoil ? kInf : 0.0f; });
     },
     "Error saving pwlPath!"},
    {"a path orientation",
     [](world& w) {
         shape* box = BoxOnSquare(w);
         return std::function<void(bool)>(
             [box](bool spoil) { PathOf(*box).curRm.m[4] = spoil ? kNaN : 1.0f; });
     },
     "Error saving pwlPath!"},
    {"a path parameter",
     [](world& w) {
         shape* box = BoxOnSquare(w);
         return std::function<void(bool)>(
             [box](bool spoil) { PathOf(*box).curT = spoil ? kNaN : 0.0f; });
     },
     "Error saving pwlPath!"},
    {"a frame motion's increment",
     [](world& w) {
         shape* box = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "box");
         box->SetMotion(std::make_unique<frameMotion>(frame{}));
         return std::function<void(bool)>([box](bool spoil) {
             box->motionP->AsFrameMotion()->incFrame.m[13] = spoil ? kInf : 0.0f;
         });
     },
     "Error saving frame motion!"},
    {"a robot's body frame",
     [](world& w) {
         shape* s = test::Put(w, w.Root(), std::make_unique<robot>(2), "walker");
         robot* r = s->AsRobot();
         return std::function<void(bool)>(
             [r](bool spoil) { r->bodyFrame.m[0] = spoil ? kNaN : 1.0f; });
     },
     "Error saving robot!"},
    {"a robot's amplitude",
     [](world& w) {
         shape* s = test::Put(w, w.Root(), std::make_unique<robot>(2), "walker");
         robot* r = s->AsRobot();
         return std::function<void(bool)>([r](bool spoil) { r->legAmp = spoil ? 500.0f : 30.0f; });
     },
     "Error saving robot!"},
    {"a limb's joint angle",
     [](world& w) {
         shape* s = test::Put(w, w.Root(), std::make_unique<robot>(2), "walker");
         robot* r = s->AsRobot();
         return std::function<void(bool)>(
             [r](bool spoil) { r->leg1->joint[2].theta = spoil ? kInf : 0.0f; });
     },
     "Error saving blockArm!"},
    {"a limb's cached chain",
     [](world& w) {
         shape* s = test::Put(w, w.Root(), std::make_unique<robot>(2), "walker");
         robot* r = s->AsRobot();
         const float kept = r->arm2->after2.m[12];
         return std::function<void(bool)>(
             [r, kept](bool spoil) { r->arm2->after2.m[12] = spoil ? kNaN : kept; });
     },
     "Error saving blockArm!"},
};

TEST(ImageWriterRefusals, WhatTheReaderRefusesIsNotWritten) {
    RegisterEveryRecordKind();
    for (const refusal& c : kRefusals) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        world w;
        const std::function<void(bool)> spoil = c.build(w);
        spoil(true);
        EXPECT_FALSE(SaveWorldToBuffer(w).has_value());
        const std::vector<std::string>& said =
            dialogue.Messages().empty() ? dialogue.Statuses() : dialogue.Messages();
        bool told = false;
        for (const std::string& text : dialogue.Messages()) told = told || text == c.alert;
        for (const std::string& text : dialogue.Statuses()) told = told || text == c.alert;
        EXPECT_TRUE(told) << (said.empty() ? std::string("nothing said") : said.front());

        spoil(false);
        const std::optional<std::string> saved = SaveWorldToBuffer(w);
        ASSERT_TRUE(saved.has_value());
        world back;
        InstallMotionRecords(back);
        EXPECT_TRUE(RestoreWorldFromBuffer(back, *saved));
    }
}

}  // namespace
}  // namespace tarn
