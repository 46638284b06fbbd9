// A hash index kept in two flat arrays, for the name lookups of large worlds.
//
// The entries sit in one array (key, value and the key's hash), the table in another: a slot
// holds an entry's hash and its place in the entry array, probed linearly from the hash's home
// slot. A lookup reads one slot and one entry instead of following a chain of separately
// allocated nodes, and clearing frees two arrays instead of a block per name. The table is
// kept at most three quarters full (eight-byte slots make even a long probe run one or two
// cache lines); removal moves the last entry into the freed place and closes the gap in its
// probe run, so no tombstones are left.
//
// Pointers and references to values stay valid only until the next insertion or removal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarn {

template <typename Key, typename Value, typename Hash>
class flatIndex {
public:
    // The value of key, or null.
    Value* Find(const Key& key) {
        const std::size_t s = SlotOf(key, Hash()(key));
        return s == kNone ? nullptr : &entries_[slots_[s].entry - 1].value;
    }
    const Value* Find(const Key& key) const { return const_cast<flatIndex*>(this)->Find(key); }

    // The value of key, made default when key is new.
    Value& operator[](const Key& key) {
        const std::size_t hash = Hash()(key);
        if (const std::size_t s = SlotOf(key, hash); s != kNone)
            return entries_[slots_[s].entry - 1].value;
        if (4 * (entries_.size() + 1) > 3 * slots_.size()) Grow();
        entries_.push_back({key, Value(), hash});
        Place(hash, static_cast<std::uint32_t>(entries_.size()));
        return entries_.back().value;
    }

    void Erase(const Key& key) {
        const std::size_t s = SlotOf(key, Hash()(key));
        if (s == kNone) return;
        const std::uint32_t gone = slots_[s].entry;
        Vacate(s);
        const auto last = static_cast<std::uint32_t>(entries_.size());
        if (gone != last) {
            entries_[gone - 1] = std::move(entries_[last - 1]);
            slots_[SlotHolding(entries_[gone - 1].hash, last)].entry = gone;
        }
        entries_.pop_back();
    }

    void Clear() {
        entries_.clear();
        slots_.clear();
    }

    std::size_t Size() const { return entries_.size(); }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};

    // Eight bytes, so that the table of a large world stays small in the caches: the low half
    // of the key's hash (enough for its home slot, as the table never reaches 2^32 slots) and
    // the entry's place.
    struct slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0;  // place in entries_ plus one; 0 for an empty slot
    };
    struct entryOf {
        Key key;
        Value value;
        std::size_t hash;
    };

    std::size_t Mask() const { return slots_.size() - 1; }

    // The slot of key, or kNone.
    std::size_t SlotOf(const Key& key, std::size_t hash) const {
        if (slots_.empty()) return kNone;
        for (std::size_t s = hash & Mask();; s = (s + 1) & Mask()) {
            const slot& t = slots_[s];
            if (t.entry == 0) return kNone;
            if (t.hash == static_cast<std::uint32_t>(hash) && entries_[t.entry - 1].key == key)
                return s;
        }
    }

    // The slot that refers to entry, whose key has hash.
    std::size_t SlotHolding(std::size_t hash, std::uint32_t entry) const {
        std::size_t s = hash & Mask();
        while (slots_[s].entry != entry) s = (s + 1) & Mask();
        return s;
    }

    void Place(std::size_t hash, std::uint32_t entry) {
        std::size_t s = hash & Mask();
        while (slots_[s].entry != 0) s = (s + 1) & Mask();
        slots_[s] = {static_cast<std::uint32_t>(hash), entry};
    }

    // Empties slot s and shifts back the later slots of its run that may move closer to home.
    void Vacate(std::size_t s) {
        for (std::size_t next = (s + 1) & Mask();; next = (next + 1) & Mask()) {
            if (slots_[next].entry == 0) break;
            const std::size_t home = slots_[next].hash & Mask();
            // The slot at next may fill s when its home is not cyclically within (s, next].
            const bool homeBetween =
                s < next ? (home > s && home <= next) : (home > s || home <= next);
            if (!homeBetween) {
                slots_[s] = slots_[next];
                s = next;
            }
        }
        slots_[s] = slot{};
    }

    void Grow() {
        slots_.assign(slots_.empty() ? 16 : 2 * slots_.size(), slot{});
        for (std::size_t i = 0; i < entries_.size(); ++i)
            Place(entries_[i].hash, static_cast<std::uint32_t>(i + 1));
    }

    std::vector<slot> slots_;
    std::vector<entryOf> entries_;
};

}  // namespace tarn
