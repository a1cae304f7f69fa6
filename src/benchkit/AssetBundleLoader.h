#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace Benchkit {

/// Loads a game that ships as bundles: one common to all, one for each world, and one for each scene.
/// A bundle that is missing or damaged is a logged error.
class AssetBundleLoader final : public engine::Component, public engine::Singleton<AssetBundleLoader> {
public:
    static constexpr std::string_view SCENE_NOT_FOUND = "ERROR: SCENE PATH NOT FOUND";

    /// Replaces the open scenes. The name's first two letters are its world's code.
    static void LoadScene(const std::string& sceneName);
    /// The address of the bootloader bundle's game scene; SCENE_NOT_FOUND without one, and from the second call on.
    static std::string LoadBootloader();
    static void LoadCommenWorld();
    static engine::Routine LoadCommenBundle();

    /// Traces every step.
    static void SetDebugMode(bool isOn);

private:
    void OnStart() override;
};

/// Starts the loading of the common and the bootloader bundle.
class AssetBundleBootloader final : public engine::Component {
public:
    enum class Region { EU, US };

    static void Describe(engine::Schema<AssetBundleBootloader>& schema);
    static Region GameVersion();

private:
    void OnStart() override { StartRoutine(Boot()); }
    engine::Routine Boot();

    Region Version = Region::EU;
};

}  // namespace Benchkit
