// The links of the world tree and the affix groups, as the shapes see them.
//
// The world tree owns its nodes and, through them, the shapes; a shape in the world points back
// to its node. An affix group is a list of shapes that move together, shared by its members.
#pragma once

#include <string>
#include <vector>

namespace tarn {

class shape;

struct shapeNode {
    std::string name;
    shapeNode* parent = nullptr;       // null for the world's node
    shapeNode* nextSibling = nullptr;  // next child of the same parent
    shapeNode* firstChild = nullptr;
    tarn::shape* shape = nullptr;
};

struct affixGroup {
    std::vector<shape*> members;  // the first member is the shape the group was made on
};

}  // namespace tarn
