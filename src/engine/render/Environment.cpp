/*
 * Enabled environments enter a registry, from which Current picks the one that counts, while
 * SetSky changes a scene's own or adds one modelled on the current. Fog listens for scenes
 * unloading and resets itself.
 */
#include "engine/render/Environment.h"

#include "engine/core/Registry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(Environment);

void Sky::Describe(Schema<Sky>& schema) {
    schema.Field("time", &Sky::time);
    schema.Field("sunYaw", &Sky::sunYaw);
    schema.Field("clouds", &Sky::clouds);
    schema.Field("haze", &Sky::haze);
    schema.Field("horizon", &Sky::horizon);
}

void Environment::Describe(Schema<Environment>& schema) {
    schema.Field("sky", &Environment::sky);
    schema.Field("indoorLight", &Environment::indoorLight);
    schema.Field("indoorIntensity", &Environment::indoorIntensity);
    schema.Field("bakeSize", &Environment::bakeSize);
}

Ref<Environment> Environment::Current() {
    Environment* last = nullptr;
    for (Environment& environment : Global<Registry<Environment>>()) {
        if (&environment.Object().GetScene() == &Global<Scenes>().Active()) return environment;
        last = &environment;
    }
    // With nothing enabled this is still null, so callers must check the result.
    return last;
}

void Environment::SetSky(Scene& scene, Asset<Sky> sky) {
    // A scene with neither an environment nor a root object is left as it is.
    const std::vector<Ref<Environment>> own = scene.FindAll<Environment>();
    if (!own.empty()) {
        own.front()->sky = std::move(sky);
    } else if (!scene.Roots().empty()) {
        // It takes the place of a site's, so it starts out as that one is.
        const Ref<Environment> standing = Current();
        // A root of the given scene serves as parent at first, since that scene need not be the
        // active one; the object is then detached to stand by itself.
        SceneObject& object = SceneObject::Create("Environment", scene.Roots().front());
        object.GetTransform().SetParent({});
        object.GetTransform().SetPosition(standing ? standing->GetTransform().Position() : Vec3(0));
        Environment& added = object.AddComponent<Environment>();
        // The copy covers every described field, the sky among them, so the new sky has to be set
        // after it.
        if (standing) SchemaOf<Environment>().Copy(standing.Get(), &added);
        added.sky = std::move(sky);
    }
}

void Environment::OnEnable() {
    Global<Registry<Environment>>().Add(*this);
}

void Environment::OnDisable() {
    Global<Registry<Environment>>().Remove(*this);
}

Fog::Fog() {
    // Unloading a scene that isn't active leaves the fog alone, and the colour outlasts the reset.
    Global<Scenes>().onUnloading.Subscribe(this, [this](Scene& scene) {
        if (&scene != &Global<Scenes>().Active()) return;
        enabled = false;
        density = 0;
    });
}

}  // namespace engine
