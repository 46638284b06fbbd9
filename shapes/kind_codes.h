// The one table of record codes of world images.
//
// Every shape record starts with the code byte of its class; motions and paths nested inside a
// shape record have codes of their own. The raw image size is the number of bytes of the
// class's raw object image that follow the code byte. Adding a kind means one line here.
#pragma once

#include <cstdint>

namespace tarn {

enum class kindCode : std::uint8_t {
    dummyShape = 1,
    dpoints = 50,
    lbldPoints = 51,
    frmObj = 60,
    polyCurve = 61,
    pwlCurve = 62,
    multiCurve = 63,
    dcircle = 64,
    ellipse = 71,
    circle = 72,
    pmspline = 76,
    rbspline = 77,
    block = 100,
    facet = 102,
    genDsurf = 103,
    dsphere = 104,
    dcone = 105,
    dcylinder = 106,
    tcsurf = 130,
    cylinder = 131,
    rvsurf = 132,
    sphere = 133,
    pmsurf = 135,
    rbsurf = 136,
    blockArm = 150,
    robot = 151,
    // Records nested in shape records.
    pwlPath = 170,
    smoothPath = 171,
    frameMotion = 180,
    pathMotion = 181,
};

// Raw image sizes of the common parts every shape class starts its image with.
inline constexpr int kShapeImageSize = 108;
inline constexpr int kLineShapeImageSize = 116;
inline constexpr int kRenderShapeImageSize = 188;

// Bytes of the raw object image of a shape class; 0 for codes that are not shape records.
constexpr int RawImageSize(kindCode code) {
    switch (code) {
        case kindCode::dummyShape:
            return 108;
        case kindCode::dpoints:
            return 112;
        case kindCode::lbldPoints:
            return 116;
        case kindCode::frmObj:
            return 128;
        case kindCode::polyCurve:
            return 124;
        case kindCode::pwlCurve:
            return 132;
        case kindCode::multiCurve:
            return 120;
        case kindCode::dcircle:
            return 132;
        case kindCode::ellipse:
            return 148;
        case kindCode::circle:
            return 148;
        case kindCode::pmspline:
            return 180;
        case kindCode::rbspline:
            return 200;
        case kindCode::block:
            return 204;
        case kindCode::facet:
            return 200;
        case kindCode::genDsurf:
            return 192;
        case kindCode::dsphere:
            return 200;
        case kindCode::dcone:
            return 208;
        case kindCode::dcylinder:
            return 208;
        case kindCode::tcsurf:
            return 244;
        case kindCode::cylinder:
            return 252;
        case kindCode::rvsurf:
            return 280;
        case kindCode::sphere:
            return 284;
        case kindCode::pmsurf:
            return 268;
        case kindCode::rbsurf:
            return 288;
        case kindCode::blockArm:
            return 812;
        case kindCode::robot:
            return 292;
        default:
            return 0;
    }
}

// Whether a code byte read from an image names a shape class.
constexpr bool IsShapeCode(std::uint8_t code) {
    return RawImageSize(static_cast<kindCode>(code)) != 0;
}

}  // namespace tarn
