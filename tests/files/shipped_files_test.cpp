// The shape files shipped in data/ read without a failure.
#include <gtest/gtest.h>

#include <string>

#include "files/shape_file.h"
#include "shapes/world.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// Reads each example file and compares the number of shapes, the closing status and the absence of
// messages. The message check matters because a bad keyword after the first record still ends in
// the success report.
TEST(ShippedFilesTest, ExampleShapeFilesReadWhole) {
    const struct {
        const char* file;
        int shapes;
    } cases[] = {{"table.dat", 8}, {"sampler.dat", 18}, {"stage.dat", 4}};
    for (const auto& c : cases) {
        scriptedDialogue dialogue;
        world w;
        // The literals are joined by the compiler, so TARN_SOURCE_DIR must be a string literal
        // that ends in a slash.
        const std::string path = std::string(TARN_SOURCE_DIR "data/") + c.file;
        ReadShapeFile(path, w);
        EXPECT_EQ(w.CountShapes(), c.shapes) << c.file;
        EXPECT_EQ(dialogue.LastStatus(), "All objects from file " + path + " have been read");
        EXPECT_TRUE(dialogue.Messages().empty()) << c.file;
    }
}

}  // namespace
}  // namespace tarn
