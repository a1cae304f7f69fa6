#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Display.h"

namespace viewer {

struct View {
    engine::Vec3 from;
    engine::Vec3 to;
};

struct Settings {
    glm::ivec2 size{1280, 720};
    /// Without any, a scene is seen by its own camera, and a prefab from each of the `angles`.
    std::vector<View> views;
    /// Yaw and pitch round the subject.
    std::vector<engine::Vec2> angles;
    std::optional<float> fieldOfView;
    std::optional<float> hour;
    float zoom = 1;
    float secondsBefore = 0;
    int frames = 1;
    float secondsBetween = 0.25f;
    int timedDraws = 1;
    bool showsDebugLines = false;
};

/// Runs the engine offscreen and takes pictures, printing a line about each. Faulty content throws ContentError.
class Studio {
public:
    explicit Studio(Settings settings);

    void ShootScenes(const std::vector<std::string>& addresses);
    /// `use` is a prefab's name, or a map as a scene file would write it.
    void ShootPrefab(const std::string& use);
    const std::vector<engine::Texture>& Pictures() const { return pictures; }

private:
    void Run(float seconds);
    std::vector<View> ViewsAround(const engine::Bounds& subject) const;
    /// Each view at each moment; with no view, the main camera's.
    void Shoot(const std::string& title, const std::vector<View>& views, float fieldOfView);
    void TakePicture(const std::string& title);

    Settings settings;
    engine::Engine engine;
    engine::Display display;
    std::vector<engine::Texture> pictures;
};

}  // namespace viewer
