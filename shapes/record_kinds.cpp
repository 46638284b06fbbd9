#include "shapes/record_kinds.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <new>
#include <string>

#include "shapes/image_io.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

// Indexed by code byte; a null reader marks an unregistered code.
using kindTable = std::array<shapeRecordKind, 256>;

kindTable Built(std::span<const shapeRecordKind> first, std::span<const shapeRecordKind> second) {
    kindTable table{};
    for (std::span<const shapeRecordKind> kinds : {first, second}) {
        for (const shapeRecordKind& kind : kinds) {
            assert(kind.read != nullptr && kind.name != nullptr);
            table[static_cast<std::uint8_t>(kind.code)] = kind;
        }
    }
    return table;
}

// The fixed table, null until FixRecordKinds. It only ever goes from null to the one table,
// so a reader sees either no kinds or every kind, and never a table being filled.
std::atomic<const kindTable*> theTable{nullptr};

}  // namespace

// The table is a function-local static: built once, by the first call, under the guard of its
// initialisation (so two sessions starting at once build it once), and never written again.
void FixRecordKinds(std::span<const shapeRecordKind> first,
                    std::span<const shapeRecordKind> second) {
    struct fixedTable {
        kindTable table;
        const shapeRecordKind* first;
        const shapeRecordKind* second;
    };
    static const fixedTable fixed{Built(first, second), first.data(), second.data()};
    // A later call names the same rows: one that brought others would find them ignored.
    assert(fixed.first == first.data() && fixed.second == second.data());
    theTable.store(&fixed.table, std::memory_order_release);
}

const shapeRecordKind* FindRecordKind(std::uint8_t code) {
    const kindTable* table = theTable.load(std::memory_order_acquire);
    if (table == nullptr) return nullptr;
    const shapeRecordKind& kind = (*table)[code];
    return kind.read != nullptr ? &kind : nullptr;
}

std::vector<shapeRecordKind> RegisteredRecordKinds() {
    std::vector<shapeRecordKind> kinds;
    const kindTable* table = theTable.load(std::memory_order_acquire);
    if (table == nullptr) return kinds;
    for (const shapeRecordKind& kind : *table)
        if (kind.read != nullptr) kinds.push_back(kind);
    return kinds;
}

int RawImageSize(kindCode code) {
    const shapeRecordKind* kind = FindRecordKind(static_cast<std::uint8_t>(code));
    return kind != nullptr ? kind->rawSize : 0;
}

bool IsShapeCode(std::uint8_t code) { return FindRecordKind(code) != nullptr; }

std::unique_ptr<shape> ReadShapeRecord(std::uint8_t code, imageReader& in) {
    const shapeRecordKind* kind = FindRecordKind(code);
    if (kind == nullptr) {
        Message("Unknown shape code in Restore!");
        return nullptr;
    }
    // Every count is bounded before it is allocated, but what is left of the memory is not
    // known: a record that cannot be held is refused like any other, not the end of the program.
    try {
        return kind->read(in);
    } catch (const std::bad_alloc&) {
        in.Fail();
        Message("Error restoring " + std::string(kind->name) + "!");
        return nullptr;
    }
}

std::unique_ptr<shape> ReadCodedShapeRecord(imageReader& in) {
    std::uint8_t code = 0;
    // Missing input returns null without a message, unlike an unknown code.
    if (!in.U8(code)) return nullptr;
    return ReadShapeRecord(code, in);
}

}  // namespace tarn
