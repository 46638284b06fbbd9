// The kind table: one row per shape kind of this program's layers, and one per shape-file record
// that builds a shape of another kind or none. A row gives the kind's record code and raw image
// size, its names (restoring alerts, listing), the factory of its world-image record, and its
// shape-file keyword with the reader of the data that follows the record's head.
//
// The table is constant; its world-image part goes to the registry of shapes/record_kinds.h at
// start (RegisterEveryRecordKind). The kinds of a layer this one does not see (block arms and
// robots) have no shape-file records; their rows are the world-image part alone, in
// shell/headless/record_kinds.cpp, the one place that sees them.
//
// Adding a kind, in order:
//   1. its code in the enum of shapes/kind_codes.h;
//   2. its file pair in the library of its family (shapes/discrete, shapes/curves,
//      shapes/surfaces): the class, whose WriteIma writes that code and whose Print writes
//      "Shape type:  " and its listing name, and ReadXxxRecord, the factory reading the rest of
//      a record whose code byte has been read;
//   3. if shape files can hold it, its shape-file reader beside its family's in
//      files/*_records.cpp, declared in files/record_readers.h;
//   4. one row in kShapeKinds (shape_kinds.cpp), in code order (a kind of a layer this one does
//      not see: its row in kUpperKinds of shell/headless/record_kinds.cpp);
//   5. a sample in tests/support/kind_samples.cpp, which the record and kind-table tests read,
//      write and list (they fail on a kind without one).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "files/data_lines.h"
#include "shapes/record_kinds.h"
#include "shapes/shape.h"

namespace tarn {

// Reads the data of a shape-file record after its head: the new shape, or null after exactly
// one message.
using shapeFileReader = std::unique_ptr<shape> (*)(dataLines&);

struct shapeKind {
    shapeRecordKind record;    // code, raw image size, names, world-image factory
    const char* keyword;       // at most 12 characters, the first four compared; null: none
    shapeFileReader readFile;  // set exactly when keyword is
};

// Every row, in increasing code order.
std::span<const shapeKind> ShapeKinds();

// The row of a code, or null.
const shapeKind* FindShapeKind(kindCode code);

// The world-image part of every row that has a factory.
std::span<const shapeRecordKind> ShapeRecordKinds();
// Fixes the registry of record kinds with those rows alone (FixRecordKinds), for a program
// that knows no kind above this layer; RegisterEveryRecordKind fixes it with every kind.
// Harmless to call again.
void RegisterShapeKinds();

}  // namespace tarn
