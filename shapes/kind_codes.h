// The record codes of world images and shape files.
//
// Every shape record starts with the code byte of its class; motions and paths nested inside a
// shape record have codes of their own. A few shape-file records have codes that no class has.
// The rest of what a code stands for (raw image size, names, readers) is its row in the kind
// table (files/shape_kinds.cpp). Adding a kind starts with its code here.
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
    // Codes of shape-file records that build a shape of another kind, or none; no world image
    // holds them.
    bzcurve = 80,
    bspline = 81,
    skewBlock = 101,
    bzsurf = 140,
    bssurf = 141,
};

// Raw image sizes of the common parts every shape class starts its image with.
inline constexpr int kShapeImageSize = 108;
inline constexpr int kLineShapeImageSize = 116;
inline constexpr int kRenderShapeImageSize = 188;

// Bytes of the raw object image of a registered shape class (the size column of its row in the
// kind table, files/shape_kinds.h); 0 for codes that name no registered shape class.
int RawImageSize(kindCode code);

// Whether a code byte read from an image names a registered shape class.
bool IsShapeCode(std::uint8_t code);

}  // namespace tarn
