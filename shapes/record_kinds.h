// The table from the code byte of a shape record to the reader of its kind.
//
// This layer cannot see the shape libraries above it, so each library registers the readers of
// its own kinds (RegisterDiscreteRecordKinds in shapes/discrete, RegisterCurveRecordKinds in
// shapes/curves, ...). The world image restorer, a motion's path curve, the fuzz targets and the
// tests then read any shape record through ReadShapeRecord, whatever library its kind lives in.
//
// Adding a kind: its code and raw image size in kind_codes.h; its reader next to its class (a
// function reading the rest of a record whose code byte has been read, null after the kind's
// own restoring alert); one row in its library's registration table. A new shape library
// (surfaces, robots) gets its own Register...RecordKinds, called by RegisterEveryRecordKind in
// shell/headless/record_kinds.cpp, which both program hosts and the fuzz targets call at start.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "shapes/kind_codes.h"

namespace tarn {

class imageReader;
class shape;

// Reads the rest of a shape record whose code byte has been read.
using shapeRecordReader = std::unique_ptr<shape> (*)(imageReader&);

struct shapeRecordKind {
    kindCode code;
    const char* name;  // the kind's name in its listing and its restoring alerts
    shapeRecordReader read;
};

// Adds (or replaces) the readers of the given kinds; registering the same table twice is
// harmless. Every code must name a shape class in kind_codes.h.
void RegisterRecordKinds(std::span<const shapeRecordKind> kinds);

// The registered kind of a code byte, or null.
const shapeRecordKind* FindRecordKind(std::uint8_t code);

// Every registered kind, in increasing code order.
std::vector<shapeRecordKind> RegisteredRecordKinds();

// Reads the rest of a record whose code byte has been read with the reader of that code. An
// unregistered code shows "Unknown shape code in Restore!"; a record that the memory cannot
// hold, "Error restoring " + the kind's name + "!"; every failure gives null.
std::unique_ptr<shape> ReadShapeRecord(std::uint8_t code, imageReader& in);

// Reads a whole shape record, its code byte first; null when the code byte cannot be read.
std::unique_ptr<shape> ReadCodedShapeRecord(imageReader& in);

// Registers the kinds of this layer (the dummy shape).
void RegisterBaseRecordKinds();

}  // namespace tarn
