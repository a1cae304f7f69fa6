#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace Benchkit {

/// Has the platform check its controllers once a second. Creating one stops time, until a popup's closing restarts it.
class ControllerReconnector final : public engine::Component, public engine::Singleton<ControllerReconnector> {
public:
    static void Describe(engine::Schema<ControllerReconnector>& schema);

    static bool IsInitialized() { return static_cast<bool>(Instance()); }
    /// Makes one if there is none. Each call starts another poll.
    static void Initialize();
    static void Terminate();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Terminate(); }
    engine::Routine Poll();

    /// Whether a player slot is in use; only the number of slots matters here.
    struct PlayerSlot {
        static PlayerSlot FromData(const engine::DataNode& node, const engine::ReadContext& context);
        bool isActive = false;
    };

    std::vector<PlayerSlot> ActivePlayers{{false}};
    float UpdateTimeSeconds = 1;
};

}  // namespace Benchkit
