/*
 * Keeps a history of selected objects and clears the UI selection while the mouse is moving. A
 * routine stores the pointer position at intervals, and each update compares the live position
 * with that sample. Enabling starts the routine and seeds the history from InitButtonOrder;
 * disabling stops the routine and hides the cursor.
 */
#include "benchkit/ControllerRefocus.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Ui.h"

namespace Benchkit {

using namespace engine;

constexpr std::size_t MAX_REMEMBERED = 9;

REGISTER_COMPONENT(ControllerRefocus);

void ControllerRefocus::Describe(Schema<ControllerRefocus>& schema) {
    schema.Field("MouseDetectionTimer", &ControllerRefocus::MouseDetectionTimer);
    schema.Field("InitButtonOrder", &ControllerRefocus::InitButtonOrder);
}

void ControllerRefocus::Initialize() {
    if (!Instance()) Prefab("resources/ControllerRefocus").Instantiate().SetName("ControllerRefocus");
}

void ControllerRefocus::AddObjectToSelectionOrder(Ref<SceneObject> target) {
    if (!target) return;
    if (target->IsActive()) {
        // Taking out an older entry first moves a known object to the newest end, so the list
        // holds no duplicates.
        std::erase(selectOrder, target);
        selectOrder.push_back(target);
    }
    std::erase(selectOrder, nullptr);
    // One removal is enough, since a call adds at most one entry: a tenth drops the oldest and
    // leaves nine.
    if (selectOrder.size() > MAX_REMEMBERED) selectOrder.erase(selectOrder.begin());
}

void ControllerRefocus::OnEnable() {
    sampling = StartRoutine(SampleMouse());
    for (const Ref<SceneObject>& button : InitButtonOrder) AddObjectToSelectionOrder(button);
    Object().KeepAlive();
    BecomeInstance();
}

void ControllerRefocus::OnUpdate() {
    std::erase(selectOrder, nullptr);
    if (Global<Input>().mouse.Position() != lastSavedMousePosition) Global<Ui>().SetSelection({});
}

void ControllerRefocus::OnDisable() {
    Global<Input>().cursor.isVisible = false;
    sampling.Stop();
}

Routine ControllerRefocus::SampleMouse() {
    co_await EndOfFrame();
    Global<Input>().cursor.isVisible = true;
    while (true) {
        lastSavedMousePosition = Global<Input>().mouse.Position();
        // Real seconds keep the sampling going while the time scale is 0.
        co_await RealSeconds(MouseDetectionTimer);
    }
}

}  // namespace Benchkit
