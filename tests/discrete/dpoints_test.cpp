// Point sets and labelled points: pixels and labels in 2-D, GL points, picking, label style,
// listings and copies.
#include "shapes/discrete/dpoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shapes/discrete/lbld_points.h"
#include "shapes/pick_record.h"
#include "tests/support/fake_display.h"
#include "tests/support/listing.h"
#include "tests/support/recording_context.h"
#include "tests/support/recording_device.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using test::Tail;

// Points at (1,1), (2,2) and one behind the eye; labels "ab" on the first, an empty one on the
// second, "far" on the third.
lbldPoints Labelled(bool showPoints) {
    std::vector<pointLabel> labels(3);
    // Members left alone keep their defaults, which the listing test relies on: px 0, size 10 and
    // (255,255,255) as the last colour.
    labels[0].txt = "ab";
    labels[1].px = 1;
    // Here both colours are given as 0, so the listing ends this label with (0,0,0) where the
    // other two show (255,255,255).
    labels[2] = {2, "far", 0, 0, 10, 0, 0};
    return lbldPoints(showPoints, {{1, 1, 0}, {2, 2, 0}, {3, 3, -1}}, std::move(labels));
}

TEST(Dpoints, DrawsPixelsAndGLPoints) {
    dpoints p({{1, 1, 0}, {2, 5, 0}, {3, 3, -1}});
    p.SetReproject(true);
    test::linearDisplay d;
    test::recordingDevice device;
    p.DrawGdi(device, d);
    EXPECT_FALSE(p.bodyP->wasMoved);
    EXPECT_EQ(device.log, (std::vector<std::string>{"Pixel 10 90", "Pixel 20 50"}));
    p.visible = false;
    p.DrawGdi(device, d);
    EXPECT_EQ(device.log.size(), 2u);

    test::recordingContext context(d);
    // The points are still hidden from DrawGdi here, yet Draw sends them. It also passes the whole
    // array, including the point behind the eye that gave no pixel above.
    p.Draw(context);
    EXPECT_EQ(context.log, (std::vector<std::string>{"Push", "NoTexture", "Colour 16777215",
                                                     "DrawArrays points 0 3", "Pop"}));
    test::recordingContext lit(d, true);
    p.showShaded = false;  // not shown when lit
    p.Draw(lit);
    EXPECT_TRUE(lit.log.empty());
    // Neither the lit context nor the cleared flag stops pick drawing, and the hue gives way to
    // the pick colour.
    p.DrawForPick(lit, 4);
    EXPECT_EQ(lit.log, (std::vector<std::string>{"Push", "Pick 4", "PointSize 2",
                                                 "DrawArrays points 0 3", "Pop"}));
}

TEST(Dpoints, PicksVerticesInVertexModeAndBeforeASurfaceHit) {
    dpoints p({{1, 1, 0}, {2, 5, 0}});
    test::linearDisplay d;
    pickRecord pick;
    struct {
        int mode;
        bool surfaceHit;
        bool picked;
    } cases[] = {
        {kPickVertex, false, true},
        {kPickSurfaceOrSegment, false, true},
        {kPickSurfaceOrSegment, true, false},
        {kPickSegment, false, false},
    };
    for (const auto& c : cases) {
        pick = pickRecord{};
        pick.mode = c.mode;
        pick.surfaceHit = c.surfaceHit;
        pick.pixelX = 21;
        pick.pixelY = 52;
        p.Pick(d, pick);
        EXPECT_EQ(pick.shapeP == &p, c.picked) << c.mode;
        if (c.picked) {
            EXPECT_EQ(pick.index, 1);
        }
    }
}

TEST(Dpoints, ListsItsBodyAndCopiesDeeply) {
    dpoints p({{1, 2, 3}});
    EXPECT_EQ(Tail(p, "  bodyP :"),
              "  bodyP :      wasMoved:  FALSE\n    numPoints   :  1\n      1,2,3\n\n\n");
    const std::unique_ptr<shape> copy = p.Copy();
    p.bodyP->points[0].x = 9;
    EXPECT_EQ(copy->GetVertexArray()[0].x, 1);
    EXPECT_EQ(copy->AsDpoints(), copy.get());
    EXPECT_EQ(copy->Kind(), 1);
    EXPECT_EQ(copy->Dimension(), 0);
}

TEST(LbldPoints, DrawsLabelsWithNonEmptyTextsAtVisiblePoints) {
    scriptedDialogue dialogue;
    test::linearDisplay d;
    test::recordingDevice onlyLabels, withPoints;
    // One label of three is written: the second has no text and the third belongs to the point
    // behind the eye.
    Labelled(false).ShowGdi(onlyLabels, d);
    EXPECT_EQ(onlyLabels.log, std::vector<std::string>{"Text 10 90 ab"});
    // With points shown, the visible pixels are set before the text, and the second point gets its
    // pixel although its label is empty.
    Labelled(true).ShowGdi(withPoints, d);
    EXPECT_EQ(withPoints.log,
              (std::vector<std::string>{"Pixel 10 90", "Pixel 20 80", "Text 10 90 ab"}));
    EXPECT_TRUE(dialogue.Messages().empty());

    lbldPoints offsetLabel = Labelled(false);
    offsetLabel.bodyP->labels[0].offset = 3;
    test::recordingDevice device;
    offsetLabel.ShowGdi(device, d);
    // Drawing twice shows that the alert comes with each drawing, not once per label set.
    offsetLabel.ShowGdi(device, d);
    EXPECT_EQ(dialogue.Messages(),
              (std::vector<std::string>{"Cannot yet handle offsets in label objects!",
                                        "Cannot yet handle offsets in label objects!"}));
    EXPECT_EQ(device.log.size(), 2u);  // drawn as if the offset were 0
}

TEST(LbldPoints, SetLabelStyleMakesEveryLabelVertical) {
    lbldPoints l = Labelled(false);
    l.SetLabelStyle(1);
    for (const pointLabel& label : l.bodyP->labels) EXPECT_EQ(label.style, 1);
    test::linearDisplay d;
    test::recordingDevice device;
    // Style 1 writes one character per call, the next one 10 pixels lower: a at y = 90, b at y =
    // 100.
    l.ShowGdi(device, d);
    EXPECT_EQ(device.log, (std::vector<std::string>{"Text 10 90 a", "Text 10 100 b"}));

    scriptedDialogue dialogue;
    // An unknown style is stored without complaint and reported on drawing. Three labels carry it
    // but one alert appears, as the other two are skipped before their text is written.
    l.SetLabelStyle(4);
    l.ShowGdi(device, d);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Unknown style in WriteString!"});
}

TEST(LbldPoints, AnswersAsALabelSetAndListsItsLabels) {
    lbldPoints l = Labelled(true);
    EXPECT_TRUE(l.IsLabelSet());
    EXPECT_TRUE(l.HasLabels());
    EXPECT_FALSE(l.showShaded);
    test::linearDisplay d;
    test::recordingContext context(d);
    // Neither points nor labels reach the GL log, although the set was made with its points shown.
    l.Draw(context);
    EXPECT_TRUE(context.log.empty());
    EXPECT_EQ(Tail(l, "    numLabels"),
              "    numLabels :  3\n      px, txtP, offset, style, size, tfgc, tbkgc\n"
              "      0,ab,0,0,10,(0,0,0),(255,255,255)\n      1,,0,0,10,(0,0,0),(255,255,255)\n"
              "      2,far,0,0,10,(0,0,0),(0,0,0)\n\n");
    const std::unique_ptr<shape> copy = l.Copy();
    l.bodyP->labels[0].txt = "changed";
    auto* c = static_cast<lbldPoints*>(copy.get());
    EXPECT_EQ(c->bodyP->labels[0].txt, "ab");
    EXPECT_TRUE(c->showPts);
    EXPECT_FALSE(lbldPoints(false, {}, {}).HasLabels());
}

}  // namespace
}  // namespace tarn
