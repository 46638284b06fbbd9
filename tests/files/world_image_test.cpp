// World images: the container's bytes, round trips of whole worlds and single objects through
// files and buffers, the questions and texts of saving and restoring, forged images refused
// with the world unchanged, and saves that fail half-way leaving the earlier file intact.
#include "files/world_image.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "animation/motion_image.h"
#include "animation/motions.h"
#include "render/textures.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/image_io.h"
#include "shapes/record_kinds.h"
#include "shell/headless/record_kinds.h"
#include "tests/files/image_fixtures.h"
#include "tests/files/image_folder.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

// --- bytes of forged images ---

std::string Le32(std::uint32_t v) {
    // Byte i takes bits 8i to 8i + 7, lowest first, whatever the byte order of the machine: 0x1234
    // becomes 34 12 00 00.
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((v >> (8 * i)) & 0xffu);
    return bytes;
}

// With the default version allFlag stands at offset 21, the count at 25 and the first node at 29;
// a shorter version moves them all forward. Negative values pass through the cast as two's
// complement, so a count of -5 is written as fb ff ff ff.
std::string Header(std::int32_t allFlag, std::int32_t count,
                   const std::string& version = "TRN 1.0:01/01/98") {
    return TextRecord(version) + Le32(static_cast<std::uint32_t>(allFlag)) +
           Le32(static_cast<std::uint32_t>(count));
}

// The record is a code byte followed by the raw image of the object, 113 bytes in all for a dummy.
// Tests that change a word of the raw image therefore add 1 to its offset.
std::string DummyRecord() { return test::Record(dummyShape()); }

// A node record holding a dummy shape.
std::string Node(const std::string& name, bool sibling, bool children, std::uint32_t address,
                 const std::string& record = DummyRecord()) {
    // Of the five leading words the second says that there is a parent, the third that a sibling
    // follows and the fourth that children follow. The address comes last, after name and record,
    // and is what affix groups refer to.
    return Le32(1) + Le32(1) + Le32(sibling ? 1 : 0) + Le32(children ? 1 : 0) + Le32(1) +
           TextRecord(name) + record + Le32(address);
}

// A chain of depth levels below a root, every node the only child of the one before.
std::string Chain(int depth) {
    // The count includes the root: Chain(2) announces three nodes, world, n1 and n2, with
    // addresses 1, 2 and 3. The last node alone has no children.
    std::string bytes = Header(1, depth + 1) + Node("world", false, depth > 0, 1);
    for (int level = 1; level <= depth; ++level)
        bytes += Node("n" + std::to_string(level), false, level < depth, level + 1);
    return bytes;
}

// A world image of one block "box" below the root, and its root node's bytes hand-counted:
// header 21 + 4 + 4, root node image 20, name "world" 10, dummy record 113, address 4.
constexpr std::size_t kRootNodeAt = 29;
// That makes 29 + 147 = 176. The root's address fills the four bytes just before it.
constexpr std::size_t kBoxNodeAt = kRootNodeAt + 20 + 10 + 113 + 4;

// --- worlds and files ---

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

class WorldImageTest : public imageFolderTest {
protected:
    WorldImageTest() : imageFolderTest("tarn_ima_") {}
};

TEST_F(WorldImageTest, ContainerFieldsStandAtTheirOffsets) {
    world w;
    w.imageDirectory = Folder();
    test::Put(w, w.Root(), std::make_unique<block>(1, 2, 3), "box");
    const std::string bytes = Saved(w);
    EXPECT_EQ(bytes.substr(0, 21), TextRecord("TRN 1.0:01/01/98"));
    EXPECT_EQ(test::Word(bytes, 21), 1) << "no affix group: allFlag 1";
    EXPECT_EQ(test::Word(bytes, 25), 2) << "the root and the block";
    // Root: children follow, no sibling; then its name, its record and address 1.
    EXPECT_EQ(bytes.substr(kRootNodeAt, 20), Le32(1) + Le32(0) + Le32(0) + Le32(1) + Le32(1));
    EXPECT_EQ(bytes.substr(kRootNodeAt + 20, 10), TextRecord("world"));
    std::string rootRecord = DummyRecord();
    test::PutWord(rootRecord, 1 + 4, 1);   // nodeP: set
    test::PutWord(rootRecord, 1 + 88, 1);  // flags: in the world
    EXPECT_EQ(bytes.substr(kRootNodeAt + 30, 113), rootRecord);
    EXPECT_EQ(test::Word(bytes, kBoxNodeAt - 4), 1);
    // The block: a parent, no sibling, no children; its record; address 2 ends the file.
    EXPECT_EQ(bytes.substr(kBoxNodeAt, 20), Le32(1) + Le32(1) + Le32(0) + Le32(0) + Le32(1));
    EXPECT_EQ(bytes.substr(kBoxNodeAt + 20, 8), TextRecord("box"));
    EXPECT_EQ(static_cast<unsigned char>(bytes[kBoxNodeAt + 28]), 100) << "block code";
    EXPECT_EQ(test::Word(bytes, bytes.size() - 4), 2);
}

TEST_F(WorldImageTest, AffixedWorldWithBoundRestoresEqual) {
    world original;
    original.imageDirectory = Folder();
    test::AddAffixedWorld(original);
    dialogue_.Clear();  // a kind sample's body tells of its spline type
    SaveIma(original, original.Root(), true);
    EXPECT_EQ(dialogue_.Statuses(),
              (std::vector<std::string>{"Saving world ...",
                                        "File " + PathOf("world.ima") + " was written"}));
    const std::string bytes = FileBytes(PathOf("world.ima"));
    EXPECT_EQ(bytes, Saved(original)) << "the file and the buffer are the same image";
    EXPECT_EQ(test::Word(bytes, 21), 2) << "affix groups: allFlag 2";
    const int samples = static_cast<int>(test::EveryKindSample().size());
    EXPECT_EQ(test::Word(bytes, 25), 1 + samples + test::kPartsSubtree);
    // Numbered in writing order: the root 1, parts 2 (added last, so first), lid 3, box 4, its
    // bound 5. Groups [box, lid] and [two samples] end the file.
    const std::size_t section = bytes.size() - 4 * (1 + 1 + 2 + 1 + 2);
    EXPECT_EQ(test::Word(bytes, section), 2);
    EXPECT_EQ(test::Word(bytes, section + 4), 2);
    EXPECT_EQ(test::Word(bytes, section + 8), 4);
    EXPECT_EQ(test::Word(bytes, section + 12), 3);
    EXPECT_EQ(test::Word(bytes, section + 16), 2);

    world restored;
    restored.imageDirectory = Folder();
    InstallMotionRecords(restored);
    RestoreIma(restored, "world", restored.Root());
    EXPECT_EQ(dialogue_.LastStatus(),
              "All objects from file " + PathOf("world.ima") + " have been read");
    EXPECT_TRUE(dialogue_.Messages().empty()) << dialogue_.Messages().front();
    EXPECT_EQ(test::TreeListing(restored), test::TreeListing(original));
    EXPECT_EQ(Saved(restored), bytes);
    ASSERT_EQ(restored.affixGroups.size(), 2u);
    shape* box = restored.FindInWorld("box");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->boundP, nullptr);
    EXPECT_EQ(test::Record(*box->boundP), test::Record(block(2, 3, 4)));
    EXPECT_EQ(box->afxdP, restored.FindInWorld("lid")->afxdP);
    EXPECT_NE(box->motionP, nullptr);
    EXPECT_NE(restored.FindInWorld("lid")->GetPathShape(), nullptr);
    EXPECT_NE(restored.FindInWorld("wheel")->GetPathShape(), nullptr);
    EXPECT_TRUE(restored.TimerRunning()) << "moving shapes start the motion timer";
    EXPECT_EQ(restored.CountShapes(), samples + test::kPartsSubtree);
    EXPECT_EQ(restored.Current(), &restored.Root());
}

TEST_F(WorldImageTest, ObjectImageGoesBelowTheCurrentObjectUnderTheFileName) {
    world w;
    w.imageDirectory = Folder();
    InstallMotionRecords(w);
    test::AddEveryKind(w);
    shape* parts = w.FindInWorld("parts");
    const std::string listing = test::TreeListing(w);
    SaveIma(w, *parts, false);
    const std::string bytes = FileBytes(PathOf("parts.ima"));
    EXPECT_EQ(test::Word(bytes, 21), 0);
    EXPECT_EQ(test::Word(bytes, 25), 5) << "parts, box, wheel, outline, lid";
    fs::rename(PathOf("parts.ima"), PathOf("Copy.IMA"));

    shape* box = w.FindInWorld("box");
    w.SetCurrent(box);
    RestoreIma(w, "copy.whatever", *w.Current());
    EXPECT_EQ(dialogue_.LastStatus(),
              "All objects from file " + PathOf("Copy.IMA") + " have been read");
    ASSERT_NE(box->nodeP->firstChild, nullptr);
    const shapeNode& copy = *box->nodeP->firstChild;
    EXPECT_EQ(copy.name, "copy");
    ASSERT_NE(copy.firstChild, nullptr);
    EXPECT_EQ(copy.firstChild->name, "lid") << "added last, so first";
    ASSERT_NE(copy.firstChild->nextSibling, nullptr);
    const shapeNode& boxCopy = *copy.firstChild->nextSibling;
    EXPECT_EQ(boxCopy.name, "box");
    ASSERT_NE(boxCopy.firstChild, nullptr);
    ASSERT_NE(boxCopy.firstChild->firstChild, nullptr);
    EXPECT_EQ(boxCopy.firstChild->firstChild->name, "outline");
    EXPECT_NE(boxCopy.shape->boundP, nullptr);
    EXPECT_EQ(w.CountShapes(),
              static_cast<int>(test::EveryKindSample().size()) + 2 * test::kPartsSubtree);
    EXPECT_NE(test::TreeListing(w), listing);
}

TEST_F(WorldImageTest, ReplacingAWorldAsksFirst) {
    world w;
    w.imageDirectory = Folder();
    test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "old");
    WriteFile(PathOf("other.ima"), Chain(2));
    const std::string before = Saved(w);
    dialogue_.No();
    RestoreIma(w, "other", w.Root());
    EXPECT_EQ(dialogue_.Questions(), std::vector<std::string>{"Sure about replacing this world? "});
    EXPECT_EQ(
        dialogue_.Statuses(),
        (std::vector<std::string>{"Restoration of file " + PathOf("other.ima") + " was aborted!",
                                  "Reading file " + PathOf("other.ima") + " failed!"}));
    EXPECT_EQ(Saved(w), before);
    dialogue_.Yes();
    RestoreIma(w, "other", w.Root());
    EXPECT_EQ(w.FindInWorld("old"), nullptr);
    ASSERT_NE(w.FindInWorld("n2"), nullptr);
    EXPECT_EQ(w.FindInWorld("n2")->nodeP->parent->name, "n1");

    world empty;
    empty.imageDirectory = Folder();
    dialogue_.Clear();
    RestoreIma(empty, "other", empty.Root());
    EXPECT_TRUE(dialogue_.Questions().empty()) << "an empty world is replaced without asking";
}

TEST_F(WorldImageTest, OldVersionAsksToContinue) {
    WriteFile(PathOf("old.ima"), Header(1, 1, "TRN 0.9") + Node("world", false, false, 7));
    world w;
    w.imageDirectory = Folder();
    dialogue_.No().Yes();
    RestoreIma(w, "old", w.Root());
    RestoreIma(w, "old", w.Root());
    EXPECT_EQ(dialogue_.Messages(),
              (std::vector<std::string>{"Old version .IMA file (version: TRN 0.9) !",
                                        "Old version .IMA file (version: TRN 0.9) !"}));
    EXPECT_EQ(dialogue_.Questions(),
              (std::vector<std::string>{"Continue anyway? ", "Continue anyway? "}));
    EXPECT_EQ(dialogue_.LastStatus(),
              "All objects from file " + PathOf("old.ima") + " have been read");
}

// The version id is a C string: what its record holds after its first zero byte is padding.
TEST_F(WorldImageTest, VersionTextEndsAtItsFirstZeroByte) {
    const std::string padding(9, '\0');
    struct versionCase {
        std::string stored;
        std::vector<std::string> messages;
    };
    const versionCase cases[] = {
        {"TRN 0.9" + padding, {"Old version .IMA file (version: TRN 0.9) !"}},
        {"TRN 0.9" + padding + "junk", {"Old version .IMA file (version: TRN 0.9) !"}},
        {std::string("\0TRN 1.0", 8), {"Old version .IMA file (version: ) !"}},
        {std::string(kImageVersion) + padding, {}},
    };
    for (const versionCase& c : cases) {
        SCOPED_TRACE(c.messages.empty() ? "current" : c.messages.front());
        WriteFile(PathOf("old.ima"), Header(1, 1, c.stored) + Node("world", false, false, 7));
        world w;
        w.imageDirectory = Folder();
        dialogue_.Clear();
        if (!c.messages.empty()) dialogue_.Yes();
        RestoreIma(w, "old", w.Root());
        EXPECT_EQ(dialogue_.Messages(), c.messages);
        EXPECT_EQ(dialogue_.LastStatus(),
                  "All objects from file " + PathOf("old.ima") + " have been read");
    }
}

TEST_F(WorldImageTest, MissingFileIsReported) {
    world w;
    w.imageDirectory = Folder();
    RestoreIma(w, "nothing", w.Root());
    EXPECT_EQ(dialogue_.LastStatus(), "File named " + PathOf("nothing.ima") + " does not exist!");
    EXPECT_TRUE(dialogue_.Messages().empty()) << "a status text, not an alert";
}

// Forged images, each refused with its texts; the world stays as it was.
struct forgedCase {
    const char* name;
    std::string bytes;
    // The alerts in the order they appear, from the inner reader to the outer one. An empty list
    // means that the image is refused without an alert.
    std::vector<std::string> messages;
};

std::vector<forgedCase> ForgedCases() {
    const std::string root = Node("world", false, true, 1);
    std::string unknownCode = DummyRecord();
    unknownCode[0] = static_cast<char>(99);
    std::string bounded = test::Record(block(1, 1, 1));
    test::PutWord(bounded, 1 + 96, 1);  // the raw image says a bound follows
    return {
        {"version length beyond the file", Le32(1000) + "TRN", {"Error reading version id!"}},
        {"allFlag out of range", Header(3, 1) + root, {"Error reading allFlag!"}},
        {"node count of 2^31 - 1",
         Header(1, 0x7fffffff) + root,
         {"Error reading number of shapes!"}},
        {"node count negative", Header(1, -5) + root, {"Error reading number of shapes!"}},
        {"name length beyond the file",
         Header(1, 1) + root + Le32(1) + Le32(1) + Le32(0) + Le32(0) + Le32(1) + Le32(1u << 30) +
             "box",
         {}},
        {"unknown code byte",
         Header(1, 2) + root + Node("x", false, false, 2, unknownCode),
         {"Unknown shape code in Restore!"}},
        {"short record",
         Header(1, 1) + root + Node("x", false, false, 2, DummyRecord().substr(0, 50)),
         {"Error restoring dummy shape!"}},
        {"zero address",
         Header(1, 2) + root + Node("x", false, false, 0),
         {"Error reading old shape address!"}},
        {"bound cut short",
         Header(1, 2) + root + Node("x", false, false, 2, bounded) + "\x64",
         {"Error restoring block!", "Error reading bounding shape!"}},
        {"sibling promised but missing", Header(1, 2) + root + Node("x", true, false, 2), {}},
        {"affix count beyond the file",
         Chain(1).replace(21, 4, Le32(2)) + Le32(1u << 30),
         {"Error restoring affixed lists!"}},
        {"affix members beyond the file",
         Chain(1).replace(21, 4, Le32(2)) + Le32(1) + Le32(1000),
         {"Error restoring affixed lists!"}},
    };
}

TEST_F(WorldImageTest, ForgedImagesAreRefusedAndTheWorldIsUnchanged) {
    for (const forgedCase& c : ForgedCases()) {
        SCOPED_TRACE(c.name);
        world w;
        w.imageDirectory = Folder();
        test::AddAffixedWorld(w);
        const std::string before = Saved(w);
        dialogue_.Clear();
        EXPECT_FALSE(RestoreWorldFromBuffer(w, c.bytes));
        EXPECT_EQ(dialogue_.Messages(), c.messages);
        EXPECT_EQ(Saved(w), before);

        WriteFile(PathOf("forged.ima"), c.bytes);
        dialogue_.Clear();
        if (c.bytes.size() > 25 && test::Word(c.bytes, 21) != 0) dialogue_.Yes();
        RestoreIma(w, "forged", w.Root());
        EXPECT_EQ(dialogue_.LastStatus(), "Reading file " + PathOf("forged.ima") + " failed!");
        EXPECT_EQ(Saved(w), before);
    }
}

// A tree is read at any depth: a chain of 100 000 levels is restored, saved again byte for byte
// and destroyed, none of it by recursion.
TEST_F(WorldImageTest, ChainOfAnyDepthIsRead) {
    constexpr int kDepth = 100'000;
    world w;
    w.imageDirectory = Folder();
    ASSERT_TRUE(RestoreWorldFromBuffer(w, Chain(kDepth)));
    EXPECT_EQ(w.CountShapes(), kDepth);
    const shape* deepest = w.FindInWorld("n100000");
    ASSERT_NE(deepest, nullptr);
    EXPECT_EQ(deepest->nodeP->parent->name, "n99999");
    const std::string bytes = Saved(w);
    world again;
    again.imageDirectory = Folder();
    ASSERT_TRUE(RestoreWorldFromBuffer(again, bytes));
    EXPECT_EQ(Saved(again), bytes);
    again.ClearWorld();
    EXPECT_EQ(again.CountShapes(), 0);
    // Subtree walks and removal of the whole chain.
    shape* top = w.FindInWorld("n1");
    top->Hide();
    EXPECT_FALSE(deepest->visible);
    EXPECT_EQ(w.RemoveShape(top, true), kRemoved);
    EXPECT_EQ(w.CountShapes(), 0);
}

// Images that claim names, descriptions or bodies far larger than anything the program writes,
// in sparse files that do claim that many bytes: each is refused before anything of that size
// is allocated, with the kind's alert.
TEST_F(WorldImageTest, HugeClaimsOfSparseFilesAreRefused) {
    tarn::block box(1, 1, 1);
    box.MakeBody();
    const std::string block = test::Record(box);
    // The block's record: code 1, raw image 204, description 4, then its body: the header's
    // point count at 52.
    constexpr std::size_t kDescriptionAt = 1 + 204, kPointCountAt = kDescriptionAt + 4 + 52;
    ASSERT_EQ(test::Word(block, kDescriptionAt), -1);
    ASSERT_EQ(test::Word(block, kPointCountAt), 8);
    const auto withWord = [&block](std::size_t at, std::uint32_t v) {
        std::string forged = block;
        forged.replace(at, 4, Le32(v));
        return forged;
    };
    const std::string head = Header(1, 2) + Node("world", false, true, 1);
    struct hugeCase {
        const char* name;
        std::string bytes;
        std::vector<std::string> messages;
    };
    const hugeCase cases[] = {
        {"name of 1.5e9 characters",
         head + Le32(1) + Le32(1) + Le32(0) + Le32(0) + Le32(1) + Le32(1'500'000'000),
         {}},
        {"description of 1.5e9 characters",
         head + Node("box", false, false, 2, withWord(kDescriptionAt, 1'500'000'000)),
         {"Error restoring body in block!"}},
        {"body of 10^8 points",
         head + Node("box", false, false, 2, withWord(kPointCountAt, 100'000'000)),
         {"Error restoring body in block!"}},
        {"body of 2 * 10^9 points",
         head + Node("box", false, false, 2, withWord(kPointCountAt, 2'000'000'000)),
         {"Error restoring body in block!"}},
    };
    for (const hugeCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(PathOf("huge.ima"), c.bytes);
        fs::resize_file(PathOf("huge.ima"), std::uintmax_t{25} << 30);
        world w;
        w.imageDirectory = Folder();
        dialogue_.Clear();
        RestoreIma(w, "huge", w.Root());
        EXPECT_EQ(dialogue_.Messages(), c.messages);
        EXPECT_EQ(dialogue_.LastStatus(), "Reading file " + PathOf("huge.ima") + " failed!");
        EXPECT_EQ(w.CountShapes(), 0);
        fs::remove(PathOf("huge.ima"));
    }
}

// A name the reader would refuse is not written either: what the program saves, it restores.
TEST_F(WorldImageTest, NamesBeyondTheLongestTextAreNotWritten) {
    world w;
    w.imageDirectory = Folder();
    test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), std::string(kMaxImageTextLength, 'n'));
    const std::string bytes = Saved(w);
    world restored;
    restored.imageDirectory = Folder();
    ASSERT_TRUE(RestoreWorldFromBuffer(restored, bytes));
    EXPECT_NE(restored.FindInWorld(std::string(kMaxImageTextLength, 'n')), nullptr);

    test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1),
              std::string(kMaxImageTextLength + 1, 'n'));
    dialogue_.Clear();
    EXPECT_FALSE(SaveWorldToBuffer(w).has_value());
    EXPECT_EQ(dialogue_.Messages(),
              (std::vector<std::string>{"Error writing shape name!", "Error writing shape tree!"}));
}

// Memory running out inside a record refuses the image with the record's alert and leaves the
// world as it was: here the motion nested in the first block's record cannot be held.
std::unique_ptr<motion> ReadNoRoom(int, imageReader&) { throw std::bad_alloc(); }

TEST_F(WorldImageTest, RunningOutOfMemoryRefusesTheImage) {
    world original;
    original.imageDirectory = Folder();
    test::AddEveryKind(original);
    shape* moving =
        test::Put(original, original.Root(), std::make_unique<block>(1, 1, 1), "moving");
    moving->SetMotion(std::make_unique<frameMotion>(kIdentityFrame));
    const std::string bytes = Saved(original);
    world w;
    w.imageDirectory = Folder();
    w.readers.motions = ReadNoRoom;
    test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "kept");
    const std::string before = Saved(w);
    dialogue_.Clear();
    const bool read = RestoreWorldFromBuffer(w, bytes);
    EXPECT_FALSE(read);
    ASSERT_FALSE(dialogue_.Messages().empty());
    EXPECT_EQ(dialogue_.Messages().front(), "Error restoring block!");
    EXPECT_EQ(Saved(w), before);
}

// Addresses written elsewhere are any non-zero values; members are resolved through them, and
// one the image does not hold is skipped.
TEST_F(WorldImageTest, AffixMembersResolveThroughForeignAddresses) {
    const std::string bytes = Header(2, 3) + Node("world", false, true, 0x8000'0000u) +
                              Node("a", true, false, 0x00ab'cdefu) +
                              Node("b", false, false, 0xffff'fff0u) + Le32(1) + Le32(3) +
                              Le32(0xffff'fff0u) + Le32(0x1234u) + Le32(0x00ab'cdefu);
    world w;
    w.imageDirectory = Folder();
    ASSERT_TRUE(RestoreWorldFromBuffer(w, bytes));
    EXPECT_EQ(dialogue_.Messages(),
              (std::vector<std::string>{"Impossible case in SetToRealAddr!",
                                        "Error finding affixed object address!"}));
    ASSERT_EQ(w.affixGroups.size(), 1u);
    EXPECT_EQ(w.affixGroups[0]->members,
              (std::vector<shape*>{w.FindInWorld("b"), w.FindInWorld("a")}));
    EXPECT_EQ(w.FindInWorld("a")->afxdP, w.affixGroups[0].get());
    EXPECT_EQ(w.Root().nodeP->firstChild->name, "a") << "the stored order is kept";
    // Neither the discarded root nor a shape listed twice becomes a member.
    world again;
    again.imageDirectory = Folder();
    ASSERT_TRUE(RestoreWorldFromBuffer(again, Header(2, 2) + Node("world", false, true, 5) +
                                                  Node("a", false, false, 6) + Le32(1) + Le32(3) +
                                                  Le32(5) + Le32(6) + Le32(6)));
    ASSERT_EQ(again.affixGroups.size(), 1u);
    EXPECT_EQ(again.affixGroups[0]->members, std::vector<shape*>{again.FindInWorld("a")});
}

// An address stored twice stands for the newest shape read with it; a bound is never a member,
// even when it is the newest shape of its address.
TEST_F(WorldImageTest, RepeatedAddressesStandForTheNewestShape) {
    const std::string tree = Header(2, 4) + Node("world", false, true, 6) +
                             Node("a", true, false, 6) + Node("b", true, false, 6) +
                             Node("c", false, false, 7);
    world w;
    w.imageDirectory = Folder();
    ASSERT_TRUE(RestoreWorldFromBuffer(w, tree + Le32(1) + Le32(2) + Le32(7) + Le32(6)));
    EXPECT_TRUE(dialogue_.Messages().empty());
    EXPECT_EQ(w.CountShapes(), 3);
    ASSERT_EQ(w.affixGroups.size(), 1u);
    EXPECT_EQ(w.affixGroups[0]->members,
              (std::vector<shape*>{w.FindInWorld("c"), w.FindInWorld("b")}));
    EXPECT_EQ(w.FindInWorld("a")->afxdP, nullptr);

    std::string bounded = test::Record(block(1, 1, 1));
    test::PutWord(bounded, 1 + 96, 1);  // the raw image says a bound follows
    const std::string withBound = Header(2, 3) + Node("world", false, true, 1) +
                                  Node("a", true, false, 8) + Node("d", false, false, 9, bounded) +
                                  test::Record(block(2, 2, 2)) + Le32(8);
    world again;
    again.imageDirectory = Folder();
    ASSERT_TRUE(RestoreWorldFromBuffer(again, withBound + Le32(1) + Le32(2) + Le32(9) + Le32(8)));
    EXPECT_EQ(dialogue_.Messages(),
              (std::vector<std::string>{"Impossible case in SetToRealAddr!",
                                        "Error finding affixed object address!"}));
    ASSERT_NE(again.FindInWorld("d")->boundP, nullptr);
    ASSERT_EQ(again.affixGroups.size(), 1u);
    EXPECT_EQ(again.affixGroups[0]->members, std::vector<shape*>{again.FindInWorld("d")});
}

// A forged image may list any number of members it does not hold: they are told once for the
// whole image, not in an alert each, and the members it holds still join.
TEST_F(WorldImageTest, UnresolvedAffixMembersAreToldOnce) {
    std::string groups = Le32(3) + Le32(2) + Le32(7) + Le32(6);
    groups += Le32(1) + Le32(8);
    groups += Le32(400);
    for (std::uint32_t address = 100; address < 500; ++address) groups += Le32(address);
    world w;
    w.imageDirectory = Folder();
    ASSERT_TRUE(RestoreWorldFromBuffer(
        w, Header(2, 2) + Node("world", false, true, 5) + Node("a", false, false, 6) + groups));
    EXPECT_EQ(dialogue_.Messages(),
              (std::vector<std::string>{"Impossible case in SetToRealAddr!",
                                        "Error finding affixed object address!"}));
    ASSERT_EQ(w.affixGroups.size(), 1u);
    EXPECT_EQ(w.affixGroups[0]->members, std::vector<shape*>{w.FindInWorld("a")});
}

TEST_F(WorldImageTest, StoredNamesThatClashAreSettledBeforeTheWorldChanges) {
    const std::string bytes = Header(1, 3) + Node("world", false, true, 1) +
                              Node("Box", true, false, 2) + Node("box", false, false, 3);
    WriteFile(PathOf("clash.ima"), bytes);
    world w;
    w.imageDirectory = Folder();
    test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "keep");
    const std::string before = Saved(w);
    dialogue_.Yes().No();
    RestoreIma(w, "clash", w.Root());
    EXPECT_EQ(dialogue_.Questions(),
              (std::vector<std::string>{"Sure about replacing this world? ",
                                        "Name Box already exists.  Change name? (Y/N) "}));
    EXPECT_EQ(Saved(w), before);
    dialogue_.Yes().Yes().Answer("box2");
    RestoreIma(w, "clash", w.Root());
    EXPECT_EQ(w.Root().nodeP->firstChild->name, "box2");
    EXPECT_EQ(w.Root().nodeP->firstChild->nextSibling->name, "box");
}

// A shape's name may come from a file of anywhere: its path separators cannot take the image
// out of the image directory.
TEST_F(WorldImageTest, NamesWithPathSeparatorsStayInTheImageDirectory) {
    world w;
    w.imageDirectory = Folder();
    shape* up = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "/tmp/up");
    shape* back = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "sub\\box");
    SaveIma(w, *up, false);
    SaveIma(w, *back, false);
    EXPECT_EQ(Files(), (std::vector<std::string>{"_tmp_up.ima", "sub_box.ima"}));
}

TEST_F(WorldImageTest, ExistingFileIsReplacedOrAnotherNameTaken) {
    world w;
    w.imageDirectory = Folder();
    shape* box = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "box.top");
    WriteFile(PathOf("box.ima"), "earlier");
    dialogue_.No().Answer("other");
    SaveIma(w, *box, false);
    EXPECT_EQ(dialogue_.Questions(),
              (std::vector<std::string>{"Delete existing file " + PathOf("box.ima") + "? ",
                                        "Enter new file name:  "}));
    EXPECT_EQ(dialogue_.Defaults().back(), "box");
    EXPECT_EQ(FileBytes(PathOf("box.ima")), "earlier");
    EXPECT_EQ(test::Word(FileBytes(PathOf("other.ima")), 21), 0);

    dialogue_.No().Cancel();
    SaveIma(w, *box, false);
    EXPECT_EQ(dialogue_.LastStatus(), "Writing shape was aborted!");
    dialogue_.Yes();
    SaveIma(w, *box, false);
    EXPECT_EQ(test::Word(FileBytes(PathOf("box.ima")), 25), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"box.ima", "other.ima"}));

    block outside(1, 1, 1);
    SaveIma(w, outside, false);
    EXPECT_EQ(dialogue_.Messages().back(), "Cannot save a shape not in the world!");
}

TEST_F(WorldImageTest, FileThatCannotBeMadeIsReported) {
    world w;
    w.imageDirectory = PathOf("missing") + "/";
    SaveIma(w, w.Root(), true);
    EXPECT_EQ(dialogue_.LastStatus(), "Could not open " + PathOf("missing/world.ima") + "!");
    EXPECT_TRUE(dialogue_.Messages().empty()) << "a status text, not an alert";
}

// A full disk, simulated by a file size limit: the earlier file stays and nothing else is left.
TEST_F(WorldImageTest, SaveFailingHalfWayKeepsTheEarlierFile) {
    world w;
    w.imageDirectory = Folder();
    test::AddEveryKind(w);
    dialogue_.Clear();
    WriteFile(PathOf("world.ima"), "earlier image");
    dialogue_.Yes();
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 512;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveIma(w, w.Root(), true);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(dialogue_.Messages(),
              std::vector<std::string>{"Unable to close file " + PathOf("world.ima") + "!"});
    EXPECT_EQ(FileBytes(PathOf("world.ima")), "earlier image");
    EXPECT_EQ(Files(), std::vector<std::string>{"world.ima"});
}

// A texture name stored with backslashes and in another letter case finds its bitmap; one that
// names no file fails the restore with the file's text, and the world stays as it was.
TEST_F(WorldImageTest, TextureNamesStoredElsewhereFindTheirFiles) {
    const builtinTextures textures;
    fs::create_directories(dir_ / "Res");
    fs::copy_file(TARN_SOURCE_DIR "res/checker.bmp", dir_ / "Res" / "Checker.BMP");
    auto imageWithTexture = [](const std::string& name) {
        world w;
        shape* box = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "box");
        auto t = std::make_unique<texture>();
        t->name = name;
        box->SetTexture(std::move(t));
        return Saved(w);
    };
    world w;
    w.imageDirectory = Folder();
    InstallTexturePixelRestorer(w, textures);
    ASSERT_TRUE(RestoreWorldFromBuffer(w, imageWithTexture(dir_.string() + "\\res\\CHECKER.bmp")));
    texture* restored = w.FindInWorld("box")->GetTexture();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->name, dir_.string() + "\\res\\CHECKER.bmp") << "kept as stored";
    ASSERT_NE(restored->pixels, nullptr);
    EXPECT_FALSE(restored->pixels->empty());

    const std::string before = Saved(w);
    dialogue_.Clear();
    EXPECT_FALSE(RestoreWorldFromBuffer(w, imageWithTexture(dir_.string() + "\\none.bmp")));
    EXPECT_EQ(dialogue_.Messages(),
              (std::vector<std::string>{"File named " + PathOf("none.bmp") + " does not exist!",
                                        "Error restoring body in block!"}));
    EXPECT_EQ(Saved(w), before);
}

// A stream that takes limit bytes and then fails.
class failingBuffer : public std::streambuf {
public:
    explicit failingBuffer(std::size_t limit) : limit_(limit) {}

protected:
    int_type overflow(int_type c) override {
        if (written_ >= limit_) return traits_type::eof();
        ++written_;
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::streamsize done = 0;
        while (done < n && overflow(traits_type::to_int_type(s[done])) != traits_type::eof())
            ++done;
        return done;
    }

private:
    std::size_t limit_;
    std::size_t written_ = 0;
};

TEST_F(WorldImageTest, WriteFailuresNameTheFailingPart) {
    world w;
    w.imageDirectory = Folder();
    shape* box = test::Put(w, w.Root(), std::make_unique<block>(1, 2, 3), "box");
    box->SetBound(new block(2, 3, 4));
    w.AffixTo(*box, *test::Put(w, w.Root(), std::make_unique<dsphere>(1.0f, 4), "ball"));
    const std::string bytes = Saved(w);
    const std::size_t boxName = bytes.find(TextRecord("box"));
    ASSERT_NE(boxName, std::string::npos);
    const std::size_t boxAddress = boxName + 8 + test::Record(*box).size();
    struct failCase {
        std::size_t limit;
        std::vector<std::string> messages;
    };
    const failCase cases[] = {
        {0, {"Error writing version id!"}},
        {21, {"Error writing allFlag!"}},
        {25, {"Error writing number of shapes!"}},
        {29, {"Error writing shape tree node!", "Error writing shape tree!"}},
        {49, {"Error writing shape name!", "Error writing shape tree!"}},
        {boxAddress, {"Error writing shape address!", "Error writing shape tree!"}},
        {boxAddress + 4,
         {"Error saving block!", "Error writing bounding shape!", "Error writing shape tree!"}},
        {bytes.size() - 4 * 4,
         {"Error writing number of object lists!", "Error writing affixed lists!"}},
        {bytes.size() - 3 * 4,
         {"Error writing number of objects in list!", "Error writing affixed lists!"}},
        {bytes.size() - 1, {"Error writing object address!", "Error writing affixed lists!"}},
    };
    for (const failCase& c : cases) {
        SCOPED_TRACE(c.limit);
        failingBuffer buffer(c.limit);
        std::ostream out(&buffer);
        imageWriter writer(out);
        dialogue_.Clear();
        WriteImage(writer, w, w.Root(), kAffixedWorldImageFlag);
        EXPECT_EQ(dialogue_.Messages(), c.messages);
    }
}

}  // namespace
}  // namespace tarn
