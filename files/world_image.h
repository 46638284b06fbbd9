// World images: one shape with its subtree, or the whole world, as a binary ".ima" file.
//
// File layout (little-endian):
//   version id    text record "TRN 1.0:01/01/98"
//   allFlag       int32: 0 one shape with its subtree, 1 the whole world, 2 the whole world
//                 with its affix groups
//   shape count   int32: nodes of the stored subtree, its root included
//   shape tree    node records in pre-order
//   affix groups  allFlag 2 only: int32 group count; per group an int32 member count and the
//                 members' stored addresses
// Node record: the 20-byte node image (name, parent, nextSibling, firstChild, shape as 4-byte
// references: only nextSibling, "a sibling follows this node's subtree", and firstChild,
// "children follow", mean anything), the name's text record, the shape record (WriteIma), the
// shape's stored address (int32), then, when the shape's raw image says it has a bound, the
// bounding shape's record and its stored address; then the children.
//
// Stored addresses: the writer numbers the shapes 1, 2, 3 ... in the order it writes them
// (bounds included), so every stored address is unique and non-zero. The reader accepts any
// non-zero values (files written elsewhere hold the saving program's addresses); an address
// stored twice stands for the newest shape read with it. Affix members are resolved only among
// the shapes of the restored tree.
//
// Reading is reading untrusted input: counts are checked against the bytes left before
// anything is made, texts and arrays are held to the most the program writes (image_io.h), the
// tree is read without recursion at any depth (an image holds as many levels as it holds nodes,
// and each node costs its bytes), memory running out refuses the image, and everything is read
// into a tree of its own; the world changes only once the whole image has been read and its
// names settled, so a restore that fails leaves the world as it was.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

class imageReader;
class imageWriter;
class shape;
class world;

inline constexpr const char* kImageVersion = "TRN 1.0:01/01/98";
inline constexpr std::int32_t kShapeImageFlag = 0;
inline constexpr std::int32_t kWorldImageFlag = 1;
inline constexpr std::int32_t kAffixedWorldImageFlag = 2;

// --- the image directory ---
// Each world's own (world::imageDirectory): "" at start, the working directory; set values end
// in "/". The image directory of w + name cut at its first "." + ".ima".
std::string ImagePath(const world& w, const std::string& name);

// --- the commands' two operations ---
// Saves s's subtree (world false, allFlag 0) or the whole world from its root s (world true,
// allFlag 1, or 2 with affix groups) into the file named after s's node, asking before
// replacing an existing file. The file is written beside its final place and renamed over it
// only when complete, so a failing save leaves any earlier file as it was.
void SaveIma(world& w, shape& s, bool wholeWorld);
// Restores the image file named name (cut at its first "."; letter case of the file name
// found as the file chooser finds it) below parent (a shape image) or in place of the world.
void RestoreIma(world& w, const std::string& name, shape& parent);

// --- in memory ---
// The image of the whole world (allFlag 1 or 2), byte for byte as SaveIma writes it; none after
// the writers' alerts.
std::optional<std::string> SaveWorldToBuffer(world& w);
// Replaces the world by the world image in bytes without asking anything (a shape image is
// added below the world's root under its stored name). False, after the readers' alerts, when
// the image cannot be read; the world is then unchanged.
bool RestoreWorldFromBuffer(world& w, std::string_view bytes);

// --- the container on streams ---
// Writes the image of s's subtree with the given allFlag; the alerts of each failing part.
bool WriteImage(imageWriter& out, const world& w, const shape& s, std::int32_t allFlag);

}  // namespace tarn
