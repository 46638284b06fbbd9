// Shape listings: a text file (".prn") holding exactly the lines a shape's Print writes.
#pragma once

#include <string>

namespace tarn {

class shape;
class world;

// Lists s into the file name + ".prn" (name cut at its first ".", a "/" or "\\" in it taken
// as "_"), in the working directory.
// An existing file is overwritten only when the user agrees; otherwise a new name is asked
// for, until a free or agreed path is found or the question is cancelled ("Writing shape was
// aborted!", no file is made).
void WriteShp(const shape& s, const std::string& name);

// The "WriteShp" command: the "OBJECTS" list of all shapes; the chosen one is listed under its
// name. Nothing chosen does nothing.
void WriteShpCommand(world& w);

}  // namespace tarn
