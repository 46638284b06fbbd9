// The world image container: writing a subtree's node records and affix groups, reading them
// into a tree of their own, and handing that tree to the world.
#include "files/world_image.h"

#include <sys/mman.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "files/atomic_file.h"
#include "shapes/image_io.h"
#include "shapes/record_kinds.h"
#include "shapes/shape.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/choosers.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Room an image text is given at the start, per shape: more than most records take, so that
// the text is rarely copied as it grows; room the records do not fill is never touched.
constexpr std::size_t kImageBytesHintPerShape = 2048;

// An empty image text with room for the shapes of w. Large room is offered to the kernel for
// huge pages before anything is written: a world of 100 000 blocks writes some 140 MB, and
// taking that 4 KB page by page costs a third of the save. The advice is only advice.
std::string ImageText(const world& w) {
    std::string text;
    text.reserve(kImageBytesHintPerShape * (static_cast<std::size_t>(w.CountShapes()) + 1));
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + text.capacity()) & ~(kHugePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
    return text;
}

// The fewest bytes a node record can take: node image, a missing name, a code byte, the
// smallest raw image, a missing description and the stored address.
constexpr std::int64_t kMinNodeRecordBytes = 20 + 4 + 1 + 108 + 4 + 4;

std::string CutAtDot(const std::string& name) { return name.substr(0, name.find('.')); }

// --- writing ---

// Numbers the shapes in the order they are written, from 1.
class addressNumbering {
public:
    std::uint32_t Number(const shape& s) {
        const std::uint32_t number = ++last_;
        numbers_[&s] = number;
        return number;
    }
    // 0 for a shape that was not written.
    std::uint32_t Of(const shape* s) const {
        const auto found = numbers_.find(s);
        return found == numbers_.end() ? 0 : found->second;
    }

private:
    std::uint32_t last_ = 0;
    std::unordered_map<const shape*, std::uint32_t> numbers_;
};

int CountNodes(const shapeNode& root) {
    int count = 0;
    std::vector<const shapeNode*> pending{&root};
    while (!pending.empty()) {
        const shapeNode* node = pending.back();
        pending.pop_back();
        ++count;
        for (const shapeNode* child = node->firstChild; child; child = child->nextSibling)
            pending.push_back(child);
    }
    return count;
}

bool WriteNode(imageWriter& out, const shapeNode& node, bool siblingFollows,
               addressNumbering& numbers) {
    out.Link(true);
    out.Link(node.parent != nullptr);
    out.Link(siblingFollows);
    out.Link(node.firstChild != nullptr);
    if (!out.Link(node.shape != nullptr)) {
        Message("Error writing shape tree node!");
        return false;
    }
    if (!out.Text(&node.name)) {
        Message("Error writing shape name!");
        return false;
    }
    const shape& s = *node.shape;
    if (!s.WriteIma(out)) return false;
    if (!out.U32(numbers.Number(s))) {
        Message("Error writing shape address!");
        return false;
    }
    if (s.boundP && (!s.boundP->WriteIma(out) || !out.U32(numbers.Number(*s.boundP)))) {
        Message("Error writing bounding shape!");
        return false;
    }
    return true;
}

// Pre-order without recursion: a node, then its children's subtrees in sibling order. The
// root's own siblings are not part of the image.
bool WriteTree(imageWriter& out, const shapeNode& root, addressNumbering& numbers) {
    const shapeNode* node = &root;
    for (;;) {
        if (!WriteNode(out, *node, node != &root && node->nextSibling, numbers)) return false;
        if (node->firstChild) {
            node = node->firstChild;
            continue;
        }
        while (node != &root && !node->nextSibling) node = node->parent;
        if (node == &root) return true;
        node = node->nextSibling;
    }
}

bool WriteAffixGroups(imageWriter& out, const world& w, const addressNumbering& numbers) {
    if (!out.I32(static_cast<std::int32_t>(w.affixGroups.size()))) {
        Message("Error writing number of object lists!");
        return false;
    }
    for (const auto& group : w.affixGroups) {
        if (!out.I32(static_cast<std::int32_t>(group->members.size()))) {
            Message("Error writing number of objects in list!");
            return false;
        }
        for (const shape* member : group->members) {
            if (!out.U32(numbers.Of(member))) {
                Message("Error writing object address!");
                return false;
            }
        }
    }
    return true;
}

std::int32_t WorldFlag(const world& w) {
    return w.affixGroups.empty() ? kWorldImageFlag : kAffixedWorldImageFlag;
}

// --- reading ---

// Nodes and shapes read from an image, owned here until they go to the world.
class restoredTree {
public:
    restoredTree() = default;
    restoredTree(const restoredTree&) = delete;
    restoredTree& operator=(const restoredTree&) = delete;
    ~restoredTree() { Free(root); }

    // Destroys a detached subtree without recursion.
    static void Free(shapeNode* top) {
        std::vector<shapeNode*> pending;
        if (top) pending.push_back(top);
        while (!pending.empty()) {
            shapeNode* node = pending.back();
            pending.pop_back();
            for (shapeNode* child = node->firstChild; child; child = child->nextSibling)
                pending.push_back(child);
            delete node->shape;
            delete node;
        }
    }

    shapeNode* root = nullptr;
};

// Stored addresses of the shape records read, and the shapes made from them. Lives for one
// restore. An address stored more than once (only a forged image holds one) stands for the
// newest shape read with it.
class addressMap {
public:
    // Refuses a zero address, which no shape can have had.
    bool Add(std::uint32_t address, shape* s, bool inTree) {
        if (address == 0) return false;
        pairs_.insert_or_assign(address, entry{s, inTree});
        return true;
    }
    // The shape of the tree stored at address; null when there is none, or when the newest
    // shape stored at address is a bound, which belongs to its shape and never to a group.
    shape* SetToRealAddr(std::uint32_t address) const {
        const auto found = pairs_.find(address);
        return found != pairs_.end() && found->second.inTree ? found->second.s : nullptr;
    }
    // The stored root is not kept by a world image: it cannot be an affix member.
    void Exclude(const shape* s) {
        for (auto& pair : pairs_)
            if (pair.second.s == s) pair.second.inTree = false;
    }

private:
    struct entry {
        shape* s;
        bool inTree;  // a shape of the restored tree, not a bound
    };
    std::unordered_map<std::uint32_t, entry> pairs_;
};

// What a node image says follows its node's record.
struct nodeLinks {
    bool siblingFollows = false;
    bool childrenFollow = false;
};

class imageRestorer {
public:
    imageRestorer(imageReader& in, bool ask) : in_(in), ask_(ask) {}

    // Version id, allFlag and shape count, with the questions of a file restore.
    bool ReadHeader(world& w, const std::string& path);
    bool ReadTree();
    bool ReadAffixGroups();
    // Hands the restored shapes to the world; a shape image goes below parent as name.
    bool Install(world& w, shape& parent, const std::string& name);

    // The stored name of the restored root.
    std::string RootName() const { return tree_.root ? tree_.root->name : std::string(); }

    std::int32_t allFlag = 0;

private:
    std::unique_ptr<shape> ReadShape(bool inTree);
    shapeNode* ReadNode(nodeLinks& links);
    bool SettleNames(const std::vector<shapeNode*>& addingOrder);

    imageReader& in_;
    bool ask_;
    restoredTree tree_;
    addressMap map_;
    std::vector<std::vector<shape*>> groups_;
};

bool imageRestorer::ReadHeader(world& w, const std::string& path) {
    std::optional<std::string> version;
    if (!in_.Text(version)) {
        Message("Error reading version id!");
        return false;
    }
    // The stored text is a C string: a writer may pad it with zero bytes after its end.
    const std::string text = version.value_or("");
    const std::string stored = text.substr(0, text.find('\0'));
    if (ask_ && stored != kImageVersion) {
        Message("Old version .IMA file (version: " + stored + ") !");
        if (!Confirm("Continue anyway? ")) return false;
    }
    if (!in_.I32(allFlag) || allFlag < kShapeImageFlag || allFlag > kAffixedWorldImageFlag) {
        Message("Error reading allFlag!");
        return false;
    }
    if (allFlag != kShapeImageFlag && ask_) {
        DialoguePort().Beep();
        if (w.CountShapes() > 0 && !Confirm("Sure about replacing this world? ")) {
            SetStatusMessage("Restoration of file " + path + " was aborted!");
            return false;
        }
    }
    std::int32_t count = 0;
    if (!in_.I32(count) || count < 1 || !in_.CanHold(count, kMinNodeRecordBytes)) {
        Message("Error reading number of shapes!");
        return false;
    }
    if (ask_) SetStatusMessage("Restoring object from file " + path + " ...");
    return true;
}

// One shape record and its stored address.
std::unique_ptr<shape> imageRestorer::ReadShape(bool inTree) {
    std::uint8_t code = 0;
    if (!in_.U8(code)) return nullptr;
    std::unique_ptr<shape> s = ReadShapeRecord(code, in_);
    if (!s) return nullptr;
    std::uint32_t address = 0;
    if (!in_.U32(address) || !map_.Add(address, s.get(), inTree)) {
        Message("Error reading old shape address!");
        return nullptr;
    }
    return s;
}

shapeNode* imageRestorer::ReadNode(nodeLinks& links) {
    std::uint32_t image[5] = {};
    for (std::uint32_t& word : image) in_.U32(word);
    std::optional<std::string> name;
    if (!in_.Text(name)) return nullptr;
    links.siblingFollows = image[2] != 0;
    links.childrenFollow = image[3] != 0;
    std::unique_ptr<shape> s = ReadShape(true);
    if (!s) return nullptr;
    if (s->storedLinks.bound) {
        std::unique_ptr<shape> bound = ReadShape(false);
        if (!bound) {
            Message("Error reading bounding shape!");
            return nullptr;
        }
        s->SetBound(bound.release());
    }
    auto* node = new shapeNode;
    node->name = name.value_or("");
    node->shape = s.release();
    node->shape->nodeP = node;
    return node;
}

// Pre-order without recursion: each level open on the way down keeps its last child read and
// whether a sibling of that child follows.
bool imageRestorer::ReadTree() {
    struct level {
        shapeNode* parent;
        shapeNode* lastChild;
        bool more;
    };
    nodeLinks links;
    tree_.root = ReadNode(links);
    if (!tree_.root) return false;
    std::vector<level> open;
    if (links.childrenFollow) open.push_back({tree_.root, nullptr, true});
    while (!open.empty()) {
        level& top = open.back();
        if (!top.more) {
            open.pop_back();
            continue;
        }
        shapeNode* child = ReadNode(links);
        if (!child) return false;
        child->parent = top.parent;
        (top.lastChild ? top.lastChild->nextSibling : top.parent->firstChild) = child;
        top.lastChild = child;
        top.more = links.siblingFollows;
        if (links.childrenFollow) open.push_back({child, nullptr, true});
    }
    return true;
}

// Members that cannot be resolved, or that are already in a group, are skipped; a group left
// without members is dropped. Members that cannot be resolved are reported once for the whole
// image: a forged list of any length must not hold the user in an alert per member.
bool imageRestorer::ReadAffixGroups() {
    map_.Exclude(tree_.root->shape);
    std::int32_t count = 0;
    if (!in_.I32(count) || !in_.CanHold(count, 4)) {
        Message("Error restoring affixed lists!");
        return false;
    }
    std::unordered_set<shape*> grouped;
    bool missingReported = false;
    for (std::int32_t g = 0; g < count; ++g) {
        std::int32_t members = 0;
        if (!in_.I32(members) || !in_.CanHold(members, 4)) {
            Message("Error restoring affixed lists!");
            return false;
        }
        std::vector<shape*> group;
        for (std::int32_t m = 0; m < members; ++m) {
            std::uint32_t address = 0;
            if (!in_.U32(address)) {
                Message("Error restoring affixed object list!");
                Message("Error restoring affixed lists!");
                return false;
            }
            shape* member = map_.SetToRealAddr(address);
            if (!member) {
                if (!missingReported) {
                    Message("Impossible case in SetToRealAddr!");
                    Message("Error finding affixed object address!");
                    missingReported = true;
                }
                continue;
            }
            if (grouped.insert(member).second) group.push_back(member);
        }
        if (!group.empty()) groups_.push_back(std::move(group));
    }
    return true;
}

// The names the world's adding dialogue would settle, settled before the world changes: a
// name clashing with one added before it asks for another or stops the restore.
bool imageRestorer::SettleNames(const std::vector<shapeNode*>& addingOrder) {
    std::unordered_set<std::string> taken;  // folded to lower case
    const auto folded = [](std::string name) {
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    };
    for (shapeNode* node : addingOrder) {
        while (taken.contains(folded(node->name))) {
            DialoguePort().Beep();
            if (!Confirm("Name " + node->name + " already exists.  Change name? (Y/N) "))
                return false;
            std::string answer = node->name;
            if (!AskText("New name: ", answer)) return false;
            node->name = answer;
        }
        taken.insert(folded(node->name));
    }
    return true;
}

bool imageRestorer::Install(world& w, shape& parent, const std::string& name) {
    const refreshBatch oneRefresh(w.Views());
    if (allFlag == kShapeImageFlag) {
        shapeNode* root = tree_.root;
        std::unique_ptr<shape> s(root->shape);
        tree_.root = nullptr;
        if (w.MakeChild(parent, s, name) == kAdded) return true;
        s.release();
        tree_.root = root;
        return false;
    }
    // Added last to first, since each goes to the front: the world keeps the stored order.
    std::vector<shapeNode*> adding;
    for (shapeNode* child = tree_.root->firstChild; child; child = child->nextSibling)
        adding.push_back(child);
    std::reverse(adding.begin(), adding.end());
    if (!SettleNames(adding)) return false;
    w.ClearWorld();
    tree_.root->firstChild = nullptr;
    for (std::size_t i = 0; i < adding.size(); ++i) {
        shapeNode* node = adding[i];
        node->parent = nullptr;
        node->nextSibling = nullptr;
        std::unique_ptr<shape> s(node->shape);
        if (w.MakeChild(w.Root(), s, node->name) != kAdded) {
            s.release();
            for (std::size_t j = i; j < adding.size(); ++j) restoredTree::Free(adding[j]);
            return false;
        }
    }
    for (const auto& members : groups_) {
        auto group = std::make_unique<affixGroup>();
        group->members = members;
        for (shape* member : members) member->afxdP = group.get();
        w.affixGroups.push_back(std::move(group));
    }
    return true;
}

// The whole restore from an open reader; false when anything failed. A shape image goes below
// parent as name, or under its stored name when name is null. Memory running out while the
// image is read refuses the image: what was read is freed and the world is as it was; running
// out while the shapes go to the world fails the restore with the shapes added so far. The
// records read through the readers of w.
bool Restore(world& w, imageReader& in, bool ask, const std::string& path, shape& parent,
             const std::string* name) {
    in.SetRecordReaders(&w.readers);
    imageRestorer restorer(in, ask);
    try {
        if (!restorer.ReadHeader(w, path) || !restorer.ReadTree()) return false;
        if (restorer.allFlag == kAffixedWorldImageFlag && !restorer.ReadAffixGroups()) return false;
        return restorer.Install(w, restorer.allFlag == kShapeImageFlag ? parent : w.Root(),
                                name ? *name : restorer.RootName());
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

// --- image directory ---

std::string ImagePath(const world& w, const std::string& name) {
    return w.imageDirectory + CutAtDot(name) + ".ima";
}

// --- writing ---

bool WriteImage(imageWriter& out, const world& w, const shape& s, std::int32_t allFlag) {
    if (!out.Text(std::string(kImageVersion))) {
        Message("Error writing version id!");
        return false;
    }
    if (!out.I32(allFlag)) {
        Message("Error writing allFlag!");
        return false;
    }
    if (!out.I32(CountNodes(*s.nodeP))) {
        Message("Error writing number of shapes!");
        return false;
    }
    addressNumbering numbers;
    if (!WriteTree(out, *s.nodeP, numbers)) {
        Message("Error writing shape tree!");
        return false;
    }
    if (allFlag == kAffixedWorldImageFlag && !WriteAffixGroups(out, w, numbers))
        Message("Error writing affixed lists!");
    return true;
}

void SaveIma(world& w, shape& s, bool wholeWorld) {
    if (!s.InWorld() || s.nodeP == nullptr) {
        Message("Cannot save a shape not in the world!");
        return;
    }
    std::string name = FileNameOfShape(CutAtDot(s.nodeP->name));
    std::string path = ImagePath(w, name);
    while (FileExists(path)) {
        DialoguePort().Beep();
        if (Confirm("Delete existing file " + path + "? ")) break;
        if (!AskText("Enter new file name:  ", name)) {
            SetStatusMessage("Writing shape was aborted!");
            return;
        }
        path = ImagePath(w, name);
    }
    atomicFile file(path);
    if (!file.Open()) {
        SetStatusMessage("Could not open " + path + "!");
        return;
    }
    SetStatusMessage(wholeWorld ? "Saving world ..." : "Saving shape ...");
    std::string bytes = ImageText(w);
    imageWriter out(bytes);
    if (!WriteImage(out, w, s, wholeWorld ? WorldFlag(w) : kShapeImageFlag)) {
        file.Discard();
        SetStatusMessage("No file was written!");
        return;
    }
    if (!file.Commit(bytes)) {
        Message("Unable to close file " + path + "!");
        return;
    }
    SetStatusMessage("File " + path + " was written");
}

// --- reading ---

void RestoreIma(world& w, const std::string& name, shape& parent) {
    const std::string cut = CutAtDot(name);
    // The file name a save gives the shape's name; a name typed as a path into the image
    // directory still finds its file when no file has the mapped name.
    std::string path = ResolveFileName(w.imageDirectory, FileNameOfShape(cut), ".ima");
    if (const std::string typed = ResolveFileName(w.imageDirectory, cut, ".ima");
        !FileExists(path) && typed != path && FileExists(typed))
        path = typed;
    if (!FileExists(path)) {
        SetStatusMessage("File named " + path + " does not exist!");
        return;
    }
    std::ifstream file(path, std::ios::binary);
    std::error_code notAFile;
    if (!file || !std::filesystem::is_regular_file(path, notAFile)) {
        SetStatusMessage("Could not open " + path + "!");
        return;
    }
    imageReader in(file);
    if (Restore(w, in, true, path, parent, &cut))
        SetStatusMessage("All objects from file " + path + " have been read");
    else
        SetStatusMessage("Reading file " + path + " failed!");
}

std::optional<std::string> SaveWorldToBuffer(world& w) {
    std::string bytes = ImageText(w);
    imageWriter out(bytes);
    if (!WriteImage(out, w, w.Root(), WorldFlag(w))) return std::nullopt;
    return bytes;
}

bool RestoreWorldFromBuffer(world& w, std::string_view bytes) {
    imageReader in(bytes);
    return Restore(w, in, false, "", w.Root(), nullptr);
}

}  // namespace tarn
