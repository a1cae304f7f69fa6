/*
 * Keeps one object alive that calls a platform function at a steady interval for as long as any
 * player slots are listed. Initialize() creates the object if there is none, and a component
 * placed in a scene gets there through OnEnable(). Terminate() undoes the registration and
 * destroys the object.
 */
#include "benchkit/ControllerReconnector.h"

#include "benchkit/PlatformFunctions.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace Benchkit {

using namespace engine;

namespace {

void Trace(std::string_view message) {
    Log::Info("Benchkit/ConnectionManager: {0}", message);
}

}  // namespace

REGISTER_COMPONENT(ControllerReconnector);

ControllerReconnector::PlayerSlot ControllerReconnector::PlayerSlot::FromData(const DataNode& node,
                                                                              const ReadContext&) {
    // In the data a slot is a bare true or false, not a map of fields.
    return {node.Bool()};
}

void ControllerReconnector::Describe(Schema<ControllerReconnector>& schema) {
    schema.Field("ActivePlayers", &ControllerReconnector::ActivePlayers);
    schema.Field("UpdateTimeSeconds", &ControllerReconnector::UpdateTimeSeconds);
}

void ControllerReconnector::Initialize() {
    if (!IsInitialized()) {
        SceneObject::Create("ControllerReconnector").AddComponent<ControllerReconnector>();
        Trace("Initialized");
    }
    Instance()->Object().KeepAlive();
    Instance()->StartRoutine(Instance()->Poll());
}

void ControllerReconnector::Terminate() {
    if (!IsInitialized()) return;
    ControllerReconnector& reconnector = *Instance();
    // Resigning comes first, so IsInitialized() is already false for whatever still runs during
    // the teardown.
    reconnector.ResignInstance();
    reconnector.StopAllRoutines();
    reconnector.Object().Destroy();
    Trace("Terminated");
}

void ControllerReconnector::OnCreate() {
    Time::SetScale(0);
    Trace(fmt::format("Awake. Timescale is {0}", Time::Scale()));
}

void ControllerReconnector::OnEnable() {
    if (IsInitialized()) return;
    // Has to come before Initialize(), which would otherwise find no instance and create another
    // object.
    BecomeInstance();
    Initialize();
}

Routine ControllerReconnector::Poll() {
    while (IsInitialized()) {
        // Waits in real time, because OnCreate() sets the time scale to 0 and scaled time would
        // stand still.
        co_await RealSeconds(UpdateTimeSeconds);
        if (!ActivePlayers.empty()) PlatformFunctions::CallControllerFunction();
    }
}

}  // namespace Benchkit
