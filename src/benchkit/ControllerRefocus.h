#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace Benchkit {

/// Remembers what was selected lately, and drops the selection when the mouse takes over.
class ControllerRefocus final : public engine::Component, public engine::Singleton<ControllerRefocus> {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    static void Describe(engine::Schema<ControllerRefocus>& schema);

    /// Makes one from its template if there is none.
    static void Initialize();

    void AddObjectToSelectionOrder(engine::Ref<engine::SceneObject> target);
    /// The oldest first.
    const Objects& SelectOrder() const { return selectOrder; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    engine::Routine SampleMouse();

    float MouseDetectionTimer = 0.5f;
    Objects InitButtonOrder;

    Objects selectOrder;
    engine::Vec2 lastSavedMousePosition{0};
    engine::RoutineHandle sampling;
};

}  // namespace Benchkit
