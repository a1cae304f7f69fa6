#pragma once

#include <vector>

#include "engine/scene/BoundMethod.h"
#include "engine/scene/Component.h"

/// Switches its object by platform when it is created, or calls what the scene binds instead.
class PlatformEnabler final : public engine::Component {
public:
    /// Bits. Files write a name or a list of names.
    enum PlatformOption {
        None = 0,
        Pc = 1,
        Sony_PS4 = 2,
        Sony_PS5 = 4,
        Microsoft_XBoxOne = 8,
        Microsoft_XBoxSeriesX = 16,
        Nintendo_Switch = 32,
        Android = 64,
        IOS = 128
    };

    struct Platforms {
        static Platforms FromData(const engine::DataNode& node, const engine::ReadContext& context);
        int bits = None;
    };

    static void Describe(engine::Schema<PlatformEnabler>& schema);

    /// Without targeted platforms, the object's name decides: "Logo_PS5".
    void ChoosePlatform();

private:
    void OnCreate() override { ChoosePlatform(); }

    engine::BoundMethods OnTargetPlatformEvent;
    engine::BoundMethods OnNotTargetPlatformEvent;
    bool SelfHandeling = true;  // the object's state on a targeted platform; on any other it is the opposite
    Platforms TargetedPlatform;
};
