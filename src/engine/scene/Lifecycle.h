#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Makes every call of a component's life, in the promised order. Private to this folder.
class Lifecycle {
public:
    /// Brings the objects and everything below them in line with their switches.
    void UpdateActivity(SceneObject& object);
    void UpdateActivity(std::span<Transform* const> roots);
    /// The same for one component, which is also created if that is due.
    void Wake(Component& component);
    void UpdateLiveness(Component& component);

    void StartPending();
    void Tick(Component::Tick tick);
    void IgnoreTick(Component& component, Component::Tick tick);

    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component);
    void DestroyPending();
    /// Calls OnDestroy throughout a tree that has been disabled.
    static void AnnounceDestruction(SceneObject& root);

private:
    /// Leaving makes a hole, so that it is safe during a pass; holes are closed before the next.
    struct TickList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    static void SpreadActivity(SceneObject& object, std::pmr::vector<Ref<Component>>& woken,
                               std::pmr::vector<Ref<Component>>& switchedOff);
    static void Create(Component& component);
    static void AnnounceDestruction(Component& component);
    static void Call(Component& component, void (Component::*callback)());
    void JoinTicks(Component& component);
    void LeaveTick(Component& component, Component::Tick tick);

    std::array<TickList, Component::TickCount> tickLists;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Ref<SceneObject>> dyingObjects;
    std::vector<Ref<Component>> dyingComponents;
};

}  // namespace engine
