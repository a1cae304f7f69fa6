#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Geometry.h"

struct btDbvt;

namespace engine {

/// Names an item's place in its tree.
struct BoundsLeaf;

/// Finds the items whose boxes a probe passes, in no particular order.
class BoundsTree {
public:
    BoundsTree();
    ~BoundsTree();

    BoundsLeaf* Add(void* item, const Bounds& bounds);
    void Move(BoundsLeaf* leaf, const Bounds& bounds);
    void Remove(BoundsLeaf* leaf);
    /// Sorts the tree anew if much of it has been added since the last time: a scene arrives wall after wall, which
    /// makes it lopsided.
    void Balance();

    /// Appends to `items`.
    void Find(const Probe& probe, std::vector<void*>& items) const;

private:
    std::unique_ptr<btDbvt> tree;
    int addedSinceBalance = 0;
};

}  // namespace engine
