/*
 * Wraps Bullet's dynamic box tree, with one leaf for each item added. Find walks down from the
 * root and drops a branch as soon as the probe misses its box. Stored boxes can be larger than the
 * items, so a found item is only a candidate for an exact test.
 */
#include "engine/physics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {
namespace {

constexpr float ROUNDING = 1e-3f;  // metres by which a probe is grown
// update() enlarges the box by this much when an item leaves its stored one, so small movements
// leave the tree alone.
constexpr float MOVE_MARGIN = 0.1f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
}

btDbvtNode* NodeOf(BoundsLeaf* leaf) {
    return reinterpret_cast<btDbvtNode*>(leaf);
}

/// A probe, made ready to be tested against many boxes.
class Passage {
public:
    explicit Passage(const Probe& probe) : low(probe.box.Min() - ROUNDING), high(probe.box.Max() + ROUNDING) {
        for (int axis = 0; axis < 3; ++axis) {
            // The huge factor stands for an axis without motion: an overlap there puts no limit on
            // the passage, while a gap of 0.01 gives an entry of 1e7, far beyond 1.
            perMotion[axis] = std::abs(probe.motion[axis]) > 1e-9f ? 1 / probe.motion[axis] : 1e9f;
        }
    }

    void Collect(const btDbvtNode& node, std::vector<void*>& items) const {
        if (!Touches(node.volume)) return;
        if (node.isleaf()) {
            items.push_back(node.data);
        } else {
            Collect(*node.childs[0], items);
            Collect(*node.childs[1], items);
        }
    }

private:
    bool Touches(const btDbvtVolume& volume) const {
        // Times are fractions of the motion. A probe from -1 to 1 that moves by 10 meets a box
        // from 5 to 6 between 0.4 and 0.7.
        float entry = 0;
        float exit = 1;
        for (int axis = 0; axis < 3; ++axis) {
            const float first = (volume.Mins()[axis] - high[axis]) * perMotion[axis];
            const float second = (volume.Maxs()[axis] - low[axis]) * perMotion[axis];
            entry = std::max(entry, std::min(first, second));
            exit = std::min(exit, std::max(first, second));
        }
        return entry <= exit;
    }

    Vec3 low;
    Vec3 high;
    Vec3 perMotion{0};
};

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

BoundsLeaf* BoundsTree::Add(void* item, const Bounds& bounds) {
    ++addedSinceBalance;
    return reinterpret_cast<BoundsLeaf*>(tree->insert(VolumeOf(bounds), item));
}

void BoundsTree::Move(BoundsLeaf* leaf, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    tree->update(NodeOf(leaf), volume, MOVE_MARGIN);
}

void BoundsTree::Remove(BoundsLeaf* leaf) {
    addedSinceBalance = std::max(addedSinceBalance - 1, 0);
    tree->remove(NodeOf(leaf));
}

void BoundsTree::Balance() {
    constexpr int FEW = 8;
    // With 100 leaves the limit is 8 + 25, so the 34th addition brings a rebuild. Leaves survive
    // it, and handles stay valid.
    if (addedSinceBalance <= FEW + tree->m_leaves / 4) return;
    tree->optimizeTopDown(FEW);
    addedSinceBalance = 0;
}

void BoundsTree::Find(const Probe& probe, std::vector<void*>& items) const {
    if (tree->m_root) Passage(probe).Collect(*tree->m_root, items);
}

}  // namespace engine
