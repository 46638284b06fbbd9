// A world and a scripted dialogue for reading shape files given as text.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "files/shape_file.h"
#include "shapes/world.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {

class readTest : public ::testing::Test {
protected:
    // Reads text as the file "t.dat".
    void Read(const std::string& text) {
        std::istringstream in(text);
        ReadShapeStream(in, "t.dat", w);
    }
    template <typename T>
    T* Named(const std::string& name) {
        return dynamic_cast<T*>(w.FindInWorld(name));
    }

    static constexpr const char* kAllRead = "All objects from file t.dat have been read";
    static constexpr const char* kFailed = "Reading file t.dat failed!";

    scriptedDialogue dialogue;
    world w;
};

}  // namespace tarn
