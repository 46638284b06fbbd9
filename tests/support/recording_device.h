// A 2-D device for tests that records what is drawn on it: every call as a short text
// ("Pen 0 2 16777215", "Move 10 90", "Line 20 50", "Pixel 10 90", "Text 10 90 ab"), and the
// pens and the move-to / line-to steps also as records, for tests that check the numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shapes/gdi_device.h"

namespace tarn::test {

class recordingDevice final : public gdiDevice {
public:
    struct pen {
        int style, width, colour;
    };
    struct op {
        char kind;  // 'M' move-to, 'L' line-to
        int x, y;
    };
    std::vector<std::string> log;
    std::vector<pen> pens;
    std::vector<op> ops;

    void SetPen(int style, int width, uint32_t colour) override {
        pens.push_back({style, width, static_cast<int>(colour)});
        log.push_back("Pen " + std::to_string(style) + " " + std::to_string(width) + " " +
                      std::to_string(colour));
    }
    void SetXorMode(bool) override {}
    void MoveTo(int x, int y) override {
        ops.push_back({'M', x, y});
        log.push_back(Pos("Move", x, y));
    }
    void LineTo(int x, int y) override {
        ops.push_back({'L', x, y});
        log.push_back(Pos("Line", x, y));
    }
    void SetPixel(int x, int y, uint32_t) override { log.push_back(Pos("Pixel", x, y)); }
    void TextOut(int x, int y, const std::string& text, uint32_t) override {
        log.push_back(Pos("Text", x, y) + " " + text);
    }

private:
    static std::string Pos(const char* what, int x, int y) {
        return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
    }
};

}  // namespace tarn::test
