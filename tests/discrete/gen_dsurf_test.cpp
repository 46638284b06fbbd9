/*
 * Checks a surface that is handed a finished body and cannot rebuild it from anything else. Strip
 * supplies a one-facet grid body, which the tests then try to remake, copy and print; a surface
 * with no body at all is drawn last.
 */
#include "shapes/discrete/gen_dsurf.h"

#include <gtest/gtest.h>

#include <sstream>

#include "body_check.h"
#include "body_fakes.h"
#include "shapes/discrete/grid_body.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

std::unique_ptr<genDsurf> Strip() {
    std::unique_ptr<dsfBody> body = MakeOpenGridBody(2, 2);
    // The four points replace those of the 2 by 2 grid in row order, so their number must stay at
    // four for the vertex indices to fit.
    body->points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (vector3& n : body->normals) n = {0, 0, 1};
    return std::make_unique<genDsurf>(std::move(body), "Open tabulated cylinder");
}

TEST(GenDsurf, RefusesToRegenerateItsBody) {
    scriptedDialogue dialogue;
    std::unique_ptr<genDsurf> s = Strip();
    // Kept as a bare address, only to show that the body is still the same object after the
    // refused call.
    const dsfBody* body = s->bodyP.get();
    EXPECT_TRUE(s->RemakeBody());
    EXPECT_EQ(s->bodyP.get(), body);
    EXPECT_EQ(
        dialogue.Messages(),
        std::vector<std::string>{"Deleting and regenerating body of a genDsurf not allowed!"});
    EXPECT_EQ(*s->Description(), "Open tabulated cylinder");
    EXPECT_TRUE(testing::CheckBody(*s->bodyP));
}

TEST(GenDsurf, CopiesItsBodyDeeplyWithoutDisplayData) {
    std::unique_ptr<genDsurf> s = Strip();
    testing::fakeBodyDisplay d;
    // Projecting comes before Copy, so that the copy is taken from a body that has already been
    // through a display.
    s->ProjectBody(d);
    std::unique_ptr<shape> copy = s->Copy();
    auto* twin = dynamic_cast<genDsurf*>(copy.get());
    ASSERT_NE(twin, nullptr);
    ASSERT_NE(twin->bodyP, nullptr);
    EXPECT_NE(twin->bodyP.get(), s->bodyP.get());
    EXPECT_FALSE(twin->bodyP->HasDisplayData());
    EXPECT_TRUE(twin->bodyP->showing);
    // Moving a point of the copy must leave the source untouched, which would fail if the two
    // shared their point storage.
    twin->bodyP->points[0].x = 5;
    EXPECT_EQ(s->bodyP->points[0].x, 0);
    std::ostringstream out;
    twin->Print(out);
    EXPECT_EQ(out.str().rfind("Shape type:  genDsurf\n", 0), 0u);
}

TEST(GenDsurf, WithoutABodyDrawsNothingAndAsksNothing) {
    scriptedDialogue dialogue;
    genDsurf empty(nullptr, nullptr);
    testing::fakeBodyDisplay d;
    test::recordingContext c(d, true);
    empty.Draw(c);
    EXPECT_TRUE(c.log.empty());
    EXPECT_TRUE(dialogue.Messages().empty());
}

}  // namespace
}  // namespace tarn
