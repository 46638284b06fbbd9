#include "shapes/record_kinds.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <new>
#include <string>

#include "shapes/image_io.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

// Indexed by code byte; a null reader marks an unregistered code.
std::array<shapeRecordKind, 256>& Table() {
    static std::array<shapeRecordKind, 256> table{};
    return table;
}

}  // namespace

void RegisterRecordKinds(std::span<const shapeRecordKind> kinds) {
    for (const shapeRecordKind& kind : kinds) {
        assert(kind.read != nullptr && kind.name != nullptr);
        Table()[static_cast<std::uint8_t>(kind.code)] = kind;
    }
}

const shapeRecordKind* FindRecordKind(std::uint8_t code) {
    const shapeRecordKind& kind = Table()[code];
    return kind.read != nullptr ? &kind : nullptr;
}

std::vector<shapeRecordKind> RegisteredRecordKinds() {
    std::vector<shapeRecordKind> kinds;
    for (const shapeRecordKind& kind : Table())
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
    if (!in.U8(code)) return nullptr;
    return ReadShapeRecord(code, in);
}

}  // namespace tarn
