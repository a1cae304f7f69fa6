/*
 * Loads scenes or a prefab into an offscreen engine, lets time pass in fixed steps and takes
 * pictures. Where no views are given, a prefab, or a scene without a camera, is measured and the
 * camera placed so that its bounds fit the picture. Both ways end in Shoot, which goes through the
 * moments and views and has TakePicture draw and keep each one. Content must be loaded and run
 * before it is measured, and measured before the ground is added.
 */
#include "Studio.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DrawLists.h"
#include "engine/render/Environment.h"
#include "engine/render/LightProbes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace viewer {

using namespace engine;

namespace {

constexpr float FRAME_TIME = 1.0f / 60;
constexpr float SCENE_FIELD_OF_VIEW = 60;
constexpr float PREFAB_FIELD_OF_VIEW = 30;
constexpr Vec2 USUAL_ANGLE{35, 20};
/// Over the shoulder of the usual view.
constexpr float STUDIO_SUN_YAW = -15;
constexpr int ABOVE_ALL_CAMERAS = 1000;

/// Round all that is drawn now.
Bounds VisibleBounds() {
    std::optional<Bounds> all;
    const auto take = [&](const Bounds& bounds) { (all ? *all : all.emplace(bounds)).Encapsulate(bounds); };
    for (const Ref<Renderer>& renderer : FindAllOfType<Renderer>()) {
        if (renderer->Enabled() && renderer->GetMesh()) take(renderer->GetBounds());
    }
    BillboardList list;
    Global<DrawLists>().onBillboards.Raise(list);
    for (const Billboard& billboard : list.All()) {
        if (!billboard.isFlat) take({billboard.position, Vec3(billboard.size.x * 0.3f)});
    }
    // With nothing drawn, the callers still get a box to frame.
    return all.value_or(Bounds{UP, Vec3(1)});
}

void AddGround(const Bounds& subject) {
    MeshBuilder builder;
    // Extents of (2, 1, 2) have length 3, so reach is 5.5 along x and z: the bake covers 11 each
    // way, and the slab runs 1100 to each side.
    const Vec3 reach = Vec3(1, 0, 1) * (glm::length(subject.extents) * 1.5f + 1);
    // The ground lies at height 0, or lower if the subject reaches below that.
    const Vec3 foot(subject.center.x, std::min(subject.Min().y, 0.0f), subject.center.z);
    builder.Paint({0.66f, 0.65f, 0.62f}, Surface::Concrete)
        .BoxBetween(foot - reach * 200.0f - UP, foot + reach * 200.0f);
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetIsStatic(true);
    ground.GetTransform().SetPosition(foot);
    ground.AddComponent<Environment>([&](Environment& environment) {
        environment.sky = std::make_shared<Sky>(Sky{.sunYaw = STUDIO_SUN_YAW});
        environment.bakeSize = reach * 2.0f + UP * (subject.Max().y - foot.y + 2);
    });
    // An object of its own, left unmoved, because the slab's corners are already world positions.
    // On Ground, which is moved to foot, they would be shifted twice.
    SceneObject& slab = SceneObject::Create("Slab");
    slab.SetIsStatic(true);
    slab.AddComponent<MeshRenderer>().SetMesh(builder.Build());
}

}  // namespace

// The display is built from settings.size, so settings must stay declared ahead of it in the
// class.
Studio::Studio(Settings wanted) : settings(std::move(wanted)), display({.size = settings.size, .isOffscreen = true}) {
    Global<DebugLines>().areShown = settings.showsDebugLines;
    if (settings.angles.empty()) settings.angles.push_back(USUAL_ANGLE);
}

void Studio::ShootScenes(const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses) Global<Scenes>().Load(address);
    Run(settings.secondsBefore);
    // A view is made up only if none is given, no camera exists and there is something to draw.
    // Otherwise an empty list goes on to Shoot, which then leaves the choice of camera alone.
    const bool needsView = settings.views.empty() && !Camera::Main() && FindFirstOfType<Renderer>();
    Shoot(addresses.back(), needsView ? ViewsAround(VisibleBounds()) : settings.views,
          needsView ? PREFAB_FIELD_OF_VIEW : SCENE_FIELD_OF_VIEW);
}

void Studio::ShootPrefab(const std::string& use) {
    // A bare name such as lamp becomes "- {prefab: lamp}", a list of one object as in a scene
    // file; a map only gets the dash.
    const std::string text = use.starts_with('{') ? "- " + use : fmt::format("- {{prefab: {}}}", use);
    const Ref<Scene> scene = Global<Scenes>().Load(DataNode::Parse(text, "--prefab"), "studio.yaml");
    Run(settings.secondsBefore);
    const Bounds subject = VisibleBounds();
    AddGround(subject);
    const bool isFramed = settings.views.empty();
    Shoot(fmt::format("{} ({:.2f} x {:.2f} x {:.2f} m)", use, subject.Size().x, subject.Size().y, subject.Size().z),
          isFramed ? ViewsAround(subject) : settings.views, isFramed ? PREFAB_FIELD_OF_VIEW : SCENE_FIELD_OF_VIEW);
    if (scene) Global<Scenes>().Unload(*scene);
}

void Studio::Run(float seconds) {
    // 0.25 seconds make 15 steps. Even 0 seconds make one, so loaded content is stepped before it
    // is measured or drawn.
    for (int frames = std::max(RoundToInt(seconds / FRAME_TIME), 1); frames > 0; --frames) engine.Step(FRAME_TIME);
}

std::vector<View> Studio::ViewsAround(const Bounds& subject) const {
    // The angle must be the one Shoot gives the camera, so callers pass PREFAB_FIELD_OF_VIEW along
    // with these views.
    const float halfHeight = Tan(settings.fieldOfView.value_or(PREFAB_FIELD_OF_VIEW) * DEG_TO_RAD / 2);
    const Vec2 halfView = Vec2(settings.size) / static_cast<float>(settings.size.y) * halfHeight * 0.92f;
    std::vector<View> views;
    for (const Vec2 angle : settings.angles) {
        // The half turn makes yaw 0 look at the subject from its FORWARD side.
        const Quat rotation = FromEuler({angle.y, angle.x + 180, 0});
        float distance = 0.2f;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner pick the signs: 6 is 110 in binary and gives (-1, 1, 1).
            const Vec3 signs = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
            const Vec3 seen = glm::conjugate(rotation) * (signs * subject.extents);
            // In the camera's own axes, a corner is in the picture if its offset is at most
            // halfView times its depth, which is distance + seen.z. At 1280 x 720 and 30 degrees,
            // halfView.y is about 0.246, so a corner at height 1 and depth -1 needs a distance of
            // 1 / 0.246 + 1, about 5.06.
            const Vec2 needed = glm::abs(Vec2(seen)) / halfView - seen.z;
            distance = std::max({distance, needed.x, needed.y});
        }
        views.push_back({subject.center - rotation * FORWARD * distance / settings.zoom, subject.center});
    }
    return views;
}

void Studio::Shoot(const std::string& title, const std::vector<View>& views, float fieldOfView) {
    if (settings.hour) {
        const Ref<Environment> environment = Environment::Current();
        // A copy, so that the sky the environment shares isn't changed in place.
        Sky sky = environment && environment->sky ? *environment->sky : Sky();
        sky.time = *settings.hour;
        Environment::SetSky(Global<Scenes>().Active(), std::make_shared<Sky>(sky));
    }
    // Comes after the hour is set, so that the probes are rebuilt under the new sky.
    Global<LightProbes>().Rebuild();
    Ref<Camera> camera;
    if (!views.empty()) {
        camera = SceneObject::Create("ViewerCamera").AddComponent<Camera>();
        camera->SetPriority(ABOVE_ALL_CAMERAS);
        camera->SetFieldOfView(settings.fieldOfView.value_or(fieldOfView));
    }
    for (int frame = 0; frame < settings.frames; ++frame) {
        // The first moment needs no wait. Time stands still between the views of one moment, so
        // they show the same state.
        if (frame > 0) Run(settings.secondsBetween);
        if (views.empty()) TakePicture(title);
        for (const View& view : views) {
            camera->GetTransform().SetPose(view.from, LookRotation(view.to - view.from));
            TakePicture(title);
        }
    }
}

void Studio::TakePicture(const std::string& title) {
    // The very first drawing also compiles shaders.
    if (pictures.empty()) display.Draw();
    float fastestMs = std::numeric_limits<float>::max();
    for (int i = 0; i < settings.timedDraws; ++i) {
        display.Draw();
        // The fastest draw is the one least disturbed by other work. The picture and the other
        // figures come from the last.
        fastestMs = std::min(fastestMs, display.Stats().drawMs);
    }
    pictures.push_back(display.Capture());
    const DrawStats& stats = display.Stats();
    fmt::print("{}: {}: {} triangles with shadows, {} draw calls, {} billboards, {:.1f} ms (baked in {:.0f} ms)\n",
               pictures.size(), title, stats.triangles, stats.drawCalls, stats.billboards, fastestMs, stats.bakeMs);
}

}  // namespace viewer
