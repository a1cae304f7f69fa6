/*
 * Makes a door's smoke from its prefab on the first Play and keeps that one particle system for
 * later starts, stops and turns. Until then the other calls do nothing, so a strength or direction
 * given earlier is lost.
 */
#include "game/world/interaction/DoorParticles.h"

#include "engine/particles/ParticleSystem.h"

namespace com::brantov::vorlune {

void DoorParticles::Play(const Prefab& prefab, Ref<Transform> parent) {
    if (!prefab) return;
    if (!particles) {
        particles = prefab.Instantiate(parent, Vec3(0)).GetComponentInChildren<ParticleSystem>();
        // Read once, before SetStrength can change it, so strengths don't compound: at a rate of
        // 20, setting 0.5 twice gives 10 both times.
        authoredRate = particles->RateMultiplier();
    }
    particles->Play();
}

void DoorParticles::Stop() {
    if (particles) particles->Stop();
}

bool DoorParticles::IsPlaying() const {
    return particles && particles->IsPlaying();
}

void DoorParticles::SetStrength(float strength) {
    if (particles) particles->SetRateMultiplier(authoredRate * strength);
}

void DoorParticles::BlowAlong(Vec3 direction) {
    if (!particles) return;
    Transform& transform = particles->GetTransform();
    // Judged by the unturned axis: by the present one, it would flip back with every second call.
    const Vec3 unturned = transform.Parent() ? transform.Parent()->Forward() : FORWARD;
    transform.SetLocalEuler({0, glm::dot(direction, unturned) < 0 ? 180 : 0, 0});
}

}  // namespace com::brantov::vorlune
