// The flat name index against an ordered map, under hashes chosen to make long probe runs,
// runs that wrap past the end of the table, and growth while keys come and go.
#include "shapes/flat_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace tarn {
namespace {

// Every key has one of five home slots, 13 to 17: in the first table of 16 slots the runs wrap
// from slot 15 to slot 0.
struct wrappingHash {
    std::size_t operator()(int k) const { return static_cast<std::size_t>(k % 5) + 13; }
};
// Three keys in a row share a hash, spread over the table as it grows.
struct clumpingHash {
    std::size_t operator()(int k) const { return static_cast<std::size_t>(k / 3) * 2654435761u; }
};

template <typename Hash>
void RandomInsertionsAndRemovals(int keys, int steps) {
    flatIndex<int, std::string, Hash> index;
    std::map<int, std::string> expected;
    std::mt19937 random(7);
    for (int step = 0; step < steps; ++step) {
        const int key = static_cast<int>(random() % static_cast<unsigned>(keys));
        if (random() % 3 == 0) {
            index.Erase(key);
            expected.erase(key);
        } else {
            index[key] += "x";
            expected[key] += "x";
        }
        ASSERT_EQ(index.Size(), expected.size()) << "step " << step;
        for (int k = 0; k < keys; ++k) {
            const std::string* found = index.Find(k);
            const auto e = expected.find(k);
            ASSERT_EQ(found != nullptr, e != expected.end()) << "key " << k << " step " << step;
            if (found) {
                ASSERT_EQ(*found, e->second) << "key " << k << " step " << step;
            }
        }
    }
}

TEST(FlatIndex, AnswersAsAnOrderedMapWhenRunsWrapPastTheEnd) {
    RandomInsertionsAndRemovals<wrappingHash>(12, 400);
}

TEST(FlatIndex, AnswersAsAnOrderedMapThroughGrowthWithSharedHashes) {
    RandomInsertionsAndRemovals<clumpingHash>(300, 3000);
}

TEST(FlatIndex, ClearLeavesAnEmptyIndexThatTakesNewKeys) {
    flatIndex<std::string, int, std::hash<std::string>> index;
    for (int i = 0; i < 40; ++i) index["k" + std::to_string(i)] = i;
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find("k3"), nullptr);
    index["k3"] = 9;
    ASSERT_NE(index.Find("k3"), nullptr);
    EXPECT_EQ(*index.Find("k3"), 9);
}

}  // namespace
}  // namespace tarn
