#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;
template <class T>
class Schema;

/// Base of every behaviour. Its life:
///
///     OnBuild, OnValidate, OnLinked -> OnCreate -> OnEnable -> OnStart -> updates -> OnDisable -> OnDestroy
///
/// All fields and references of a scene are set before the first of these. OnCreate comes when the object is first
/// active, also for a disabled component; OnDestroy only if OnCreate came. A fault thrown by a callback is logged and
/// ends that call alone. Files switch any component off with `enabled: false`.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }
    /// The object's name.
    const std::string& Name() const { return object->Name(); }
    /// Where a file last spoke of it; empty for a component made by code.
    const SourceLocation& Source() const { return source; }

    /// Its own switch, whatever its object's says.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isLive; }

    /// The component alone, at the end of the frame.
    void Destroy();

    /// Runs it at once up to its first wait. It ends when the object is deactivated or the component destroyed, but not
    /// when the component is merely disabled. On an inactive object this is a logged error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Physics calls these on the components of both objects, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    /// While its file is being loaded, active or not: the place to generate children and components from the fields.
    /// Not called for a copy, which already has what was generated.
    virtual void OnBuild() {}
    /// After every OnBuild of the file: the place to Refuse it. The running scenes must not be touched yet.
    virtual void OnValidate() {}
    /// Once the whole file is valid, active or not: the place to change what its links reach in other scenes. It may
    /// not refuse. Not called for a copy.
    virtual void OnLinked() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Fails the load, naming this component's file, line and object.
    [[noreturn]] void Refuse(std::string_view message) const;

private:
    friend class FrameLoop;
    friend class Lifecycle;
    friend class SceneBuilder;
    friend class SceneObject;

    enum Tick { FixedTick, EarlyTick, UpdateTick, LateTick, TickCount };

    // Each default takes the component off that list, so only overriders cost time.
    /// Every Time::FIXED_DELTA of scaled time, before the trigger events.
    virtual void OnFixedUpdate();
    /// Before every OnUpdate of the frame: for turning input into state that all of them read.
    virtual void OnEarlyUpdate();
    virtual void OnUpdate();
    /// After routines and animation.
    virtual void OnLateUpdate();

    SceneObject* object = nullptr;
    SourceLocation source;
    std::array<int, TickCount> tickSlots{-1, -1, -1, -1};
    std::array<bool, TickCount> ignoresTick{};
    bool enabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isLive = false;
    bool isDying = false;
    bool hasRoutines = false;
};

}  // namespace engine
