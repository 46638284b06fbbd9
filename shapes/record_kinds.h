// The registry from the code byte of a shape record to what the program knows of its kind: the
// size of its raw image, its names and the reader (factory) of its world-image record.
//
// This layer cannot see the shape libraries above it. The rows are written once, in the kind
// table of the layer that sees every shape library and the shape-file readers
// (files/shape_kinds.cpp), and for the kinds above that layer (block arms, robots) in
// shell/headless/record_kinds.cpp; RegisterEveryRecordKind fixes the registry with both at
// start, before anything can read a world image. The registry is the one table every session
// of the process shares: built once, by the first FixRecordKinds, and read-only afterwards. The
// world image restorer, a motion's path curve, a surface's nested curve, the fuzz targets and the
// tests then read any shape record through ReadShapeRecord, whatever library its kind lives in.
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
    const char* name;                   // the kind's name in its restoring alerts
    shapeRecordReader read;             // the factory of its world-image record; null: none
    int rawSize = 0;                    // bytes of the raw object image after the code byte
    const char* listingName = nullptr;  // after "Shape type:  " in listings; null: lists nothing
};

// Builds the registry from the rows of first, then those of second (a row replacing what its
// code had). Only the first call builds it, thread-safe; every later call changes nothing,
// so a program (or a test program) fixes it with every kind it knows at its start. Until then
// no code is registered.
void FixRecordKinds(std::span<const shapeRecordKind> first,
                    std::span<const shapeRecordKind> second = {});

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

}  // namespace tarn
