/*
 * Turns changes of activity, enabling and destruction into component callbacks. UpdateActivity
 * first settles the isActive flags of whole trees, then passes the affected components to Create
 * and UpdateLiveness, which call back only where the recorded state differs from the wanted one. A
 * component that goes live for the first time waits in awaitingStart until StartPending, which
 * Tick runs first, gives it tick slots and OnStart. DestroyLater queues, DestroyPending carries
 * out. Callbacks may re-enter these methods, so flags are set before the calls they guard.
 */
#include "engine/scene/Lifecycle.h"

#include <memory_resource>

#include "engine/core/Names.h"
#include "engine/scene/Scene.h"

namespace engine {

void Lifecycle::UpdateActivity(SceneObject& object) {
    UpdateActivity(std::array{&object.transform});
}

void Lifecycle::UpdateActivity(std::span<Transform* const> roots) {
    // Small trees, such as the prompts of a HUD, come and go all the time, and get by without the heap.
    std::array<std::byte, 1024> buffer;
    // Declared ahead of the vectors, which it must outlive. Once the 1024 bytes are used up it
    // turns to the heap.
    std::pmr::monotonic_buffer_resource memory(buffer.data(), buffer.size());

    // All switches are thrown before any callback, since a callback may throw them again.
    std::pmr::vector<Ref<Component>> woken(&memory);
    std::pmr::vector<Ref<Component>> switchedOff(&memory);
    for (Transform* root : roots) SpreadActivity(root->Object(), woken, switchedOff);

    for (const Ref<Component>& component : switchedOff) component->StopAllRoutines();
    // UpdateLiveness goes by the state of this moment, so a component that an earlier callback has
    // switched on again gets no OnDisable.
    for (const Ref<Component>& component : switchedOff) {
        if (component) UpdateLiveness(*component);
    }
    for (const Ref<Component>& component : woken) {
        // A disabled component is created too; only OnEnable depends on its own switch.
        if (component) Create(*component);
        if (component) UpdateLiveness(*component);
    }
}

void Lifecycle::SpreadActivity(SceneObject& object, std::pmr::vector<Ref<Component>>& woken,
                               std::pmr::vector<Ref<Component>>& switchedOff) {
    const Ref<Transform> parent = object.transform.Parent();
    // A root follows its scene's isRunning, a child its parent's isActive, so parents must be
    // settled before their children.
    const bool isActive =
        object.isActiveSelf && !object.isHeldBack && (parent ? parent->Object().isActive : object.scene->isRunning);
    if (isActive == object.isActive) return;
    object.isActive = isActive;
    for (const auto& component : object.components) (isActive ? woken : switchedOff).emplace_back(*component);
    for (Transform* child : object.transform.Children()) SpreadActivity(child->Object(), woken, switchedOff);
}

void Lifecycle::Wake(Component& component) {
    if (!component.object->isActive) return;
    Create(component);
    UpdateLiveness(component);
}

void Lifecycle::Create(Component& component) {
    // The flag is set first, so OnCreate runs at most once, even if it re-enters here or throws.
    if (!std::exchange(component.isCreated, true)) Call(component, &Component::OnCreate);
}

void Lifecycle::UpdateLiveness(Component& component) {
    const bool isLive = component.isCreated && component.enabled && component.object->isActive;
    if (isLive == component.isLive) return;
    // Recorded before the callback, so that an OnEnable that disables its own component finds the
    // true state and leads to an OnDisable.
    component.isLive = isLive;
    if (!isLive) {
        for (int tick = 0; tick < Component::TickCount; ++tick) LeaveTick(component, Component::Tick(tick));
    } else if (component.isStarted) {
        JoinTicks(component);
    } else {
        // A component that goes off and on before the next StartPending is queued twice; isStarted
        // makes the second entry idle.
        awaitingStart.emplace_back(component);
    }
    Call(component, isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::StartPending() {
    // By index, as an OnStart may enable more components
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // One that is switched off by now is dropped here, and UpdateLiveness queues it again when
        // it next goes live.
        if (!component || !component->isLive || std::exchange(component->isStarted, true)) continue;
        JoinTicks(*component);
        Call(*component, &Component::OnStart);
    }
    awaitingStart.clear();
}

void Lifecycle::Tick(Component::Tick tick) {
    // Indexed by Component::Tick, so the order must match that enum.
    static constexpr std::array CALLBACKS{&Component::OnFixedUpdate, &Component::OnEarlyUpdate, &Component::OnUpdate,
                                          &Component::OnLateUpdate};
    StartPending();
    TickList& list = tickLists[tick];
    if (std::exchange(list.hasHoles, false)) {
        std::erase(list.components, nullptr);
        // With A, a hole and C, C moves from slot 2 to slot 1. If its tickSlots kept the 2,
        // LeaveTick would miss its entry.
        for (int slot = 0; Component * component : list.components) component->tickSlots[tick] = slot++;
    }
    const auto callback = CALLBACKS[tick];
    // The count is fixed beforehand, so a component that joins during the pass has its first turn
    // in the next one. Indexing also survives a reallocation by push_back.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        if (Component* component = list.components[i]) Call(*component, callback);
    }
}

void Lifecycle::IgnoreTick(Component& component, Component::Tick tick) {
    component.ignoresTick[tick] = true;
    LeaveTick(component, tick);
}

void Lifecycle::JoinTicks(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (component.ignoresTick[tick]) continue;
        component.tickSlots[tick] = static_cast<int>(tickLists[tick].components.size());
        tickLists[tick].components.push_back(&component);
    }
}

void Lifecycle::LeaveTick(Component& component, Component::Tick tick) {
    // -1 means not in the list, so leaving twice does nothing.
    const int slot = std::exchange(component.tickSlots[tick], -1);
    if (slot < 0) return;
    tickLists[tick].components[slot] = nullptr;
    tickLists[tick].hasHoles = true;
}

void Lifecycle::DestroyLater(SceneObject& object) {
    if (!std::exchange(object.isDying, true)) dyingObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component) {
    if (!component.isDying) dyingComponents.emplace_back(component);
}

void Lifecycle::DestroyPending() {
    // Callbacks may queue more, so this runs until both queues stay empty. Each batch is moved out
    // first, which keeps additions from disturbing the loop over it.
    while (!dyingComponents.empty() || !dyingObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(dyingComponents, {})) {
            if (!component) continue;
            component->SetEnabled(false);
            AnnounceDestruction(*component);
            // OnDestroy may have enabled it again.
            component->SetEnabled(false);
            component->StopAllRoutines();
            auto& siblings = component->object->components;
            const auto own = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Holds the component until the end of this round, so that its destructor runs when
            // the object no longer lists it.
            const std::unique_ptr<Component> freedLast = std::move(*own);
            siblings.erase(own);
        }
        for (const Ref<SceneObject>& object : std::exchange(dyingObjects, {})) {
            if (!object) continue;
            // Keeps the tree inactive whatever isActiveSelf says, so that a callback can't wake it
            // by that switch.
            object->isHeldBack = true;
            UpdateActivity(*object);
            AnnounceDestruction(*object);
            Scene::Free(*object);
        }
    }
}

void Lifecycle::AnnounceDestruction(SceneObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component) AnnounceDestruction(*component);
    }
}

void Lifecycle::AnnounceDestruction(Component& component) {
    if (!std::exchange(component.isDying, true) && component.isCreated) Call(component, &Component::OnDestroy);
}

void Lifecycle::Call(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (const std::exception& fault) {
        Log::Error("{0} (in the {1} of '{2}')", fault.what(), TypeName(typeid(component)), component.Name());
    }
}

}  // namespace engine
