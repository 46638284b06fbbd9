// Shape files: plain text files (".dat") holding any number of shape records, one after
// another. Each record is a keyword line naming the kind, the shape's name, its colour (three
// integers), its frame ("*" or the upper three rows of its matrix) and the data of its kind.
// Reading is not transactional: the shapes read before a failure stay in the world.
//
// Every line is read through dataLines (80 characters at most, ";" lines are comments wherever
// they stand, an empty line ends the data) and every number through number_parse.h. Counts
// read from a file never size an allocation by themselves: arrays grow with the lines that
// were actually read.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/frame.h"
#include "shapes/kind_codes.h"
#include "shapes/shape.h"

namespace tarn {

class dataLines;
class interaction;
class world;

// --- the keyword table ---
// The keywords are those of the kind table (files/shape_kinds.h), in its order.

// The code of the keyword line: its first four characters upper-cased against the first four
// of each keyword, from the last row to the first. A line shorter than four characters matches
// nothing.
bool ShapeCodeOf(std::string_view line, kindCode& code);

// --- the parts of a record ---
// The frame part of the head: "*" (given false, matrix untouched) or twelve numbers on one
// line or four on each of three lines, the rows of the 3-by-4 upper part of the matrix; the
// matrix is then the frame of those rows. False when a line is missing or holds other counts.
bool ReadShapeFrame(dataLines& lines, frame& matrix, bool& given);
// The new shape that the record of the code describes, not yet in the world; null after the
// record reader has shown its one message.
// A code without a keyword shows "Bad shape code in file!".
std::unique_ptr<shape> ReadShapeData(kindCode code, dataLines& lines);

// --- reading whole files ---
// Reads every record of the file at path into w below its current object, reporting on the
// status line (and with the alerts of a bad later keyword and of a short B-spline).
void ReadShapeFile(const std::string& path, world& w);
// The records of an open stream, reported under the name path: ReadShapeFile after the file
// has been opened. The entry point of tests and of the fuzz target.
void ReadShapeStream(std::istream& in, const std::string& path, world& w);

// The "ReadShp" command: the file chooser on "*.DAT" in the working directory; the answer cut
// at its first "." names the file name + ".dat" (found up to letter case), which is read. The
// chooser runs on the mouse modes modes.
void ReadShp(interaction& modes, world& w);

// text up to its first ".".
std::string CutAtFirstDot(const std::string& text);

}  // namespace tarn
