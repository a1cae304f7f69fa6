/*
 * Works out light and sky colors from a Sky's time, clouds and haze. The time gives the sun's
 * height, which blends the day, golden and night moods; clouds then grey and dim the outcome. One
 * light serves day and night, its elevation passing from the sun's to the moon's.
 */
#include "engine/render/Daylight.h"

#include "engine/render/Environment.h"

namespace engine {
namespace {

constexpr float SUNRISE = 6;
constexpr float SUNSET = 20;
constexpr float NOON_ELEVATION = 54;
/// Lower than this, shadows would outgrow their map.
constexpr float LOWEST_ELEVATION = 11;
constexpr float MOON_ELEVATION = 38;
constexpr float FINE_HAZE = 0.0032f;

struct Mood {
    Vec3 sun;
    Vec3 fromAbove;
    Vec3 fromBelow;
    Vec3 zenith;
    Vec3 horizon;
};

constexpr Mood DAY{
    {0.92f, 0.79f, 0.58f}, {0.46f, 0.53f, 0.66f}, {0.44f, 0.40f, 0.34f}, {0.07f, 0.25f, 0.72f}, {0.62f, 0.76f, 0.90f}};
constexpr Mood GOLDEN{
    {1.25f, 0.70f, 0.30f}, {0.38f, 0.40f, 0.54f}, {0.36f, 0.29f, 0.25f}, {0.10f, 0.19f, 0.48f}, {0.95f, 0.66f, 0.44f}};
constexpr Mood NIGHT{{0.10f, 0.14f, 0.23f},
                     {0.09f, 0.12f, 0.21f},
                     {0.06f, 0.07f, 0.11f},
                     {0.003f, 0.008f, 0.035f},
                     {0.03f, 0.05f, 0.11f}};

Mood Blend(const Mood& a, const Mood& b, float t) {
    return {Lerp(a.sun, b.sun, t), Lerp(a.fromAbove, b.fromAbove, t), Lerp(a.fromBelow, b.fromBelow, t),
            Lerp(a.zenith, b.zenith, t), Lerp(a.horizon, b.horizon, t)};
}

Vec3 Greyed(Vec3 color, float amount) {
    // The weights add up to 1, so a grey keeps its brightness apart from the bluish tint.
    return Lerp(color, Vec3(0.95f, 1, 1.08f) * glm::dot(color, Vec3(0.3f, 0.5f, 0.2f)), amount);
}

}  // namespace

Daylight Daylight::Of(const Sky& sky) {
    // Time 13 gives 0.5, the highest sun. Time 22 gives about 1.14, where the sine is negative and
    // the sun is below the horizon.
    const float progress = (sky.time - SUNRISE) / (SUNSET - SUNRISE);
    const float height = NOON_ELEVATION * std::sin(progress * PI);
    // Runs from 0 at a height of 2 to 1 at -12, so -5 gives 0.5.
    const float night = InverseLerp(2, -12, height);
    // At 1 the direct sun is down to a fifth, while the light from above gains 40 percent.
    const float overcast = InverseLerp(0.55f, 1, sky.clouds);
    // Golden is complete at a height of 6 and night begins at 2, so the moods follow one another.
    const Mood mood = Blend(Blend(DAY, GOLDEN, InverseLerp(36, 6, height)), NIGHT, night);

    // At height -5 this is halfway from 11 to 38, or 24.5, so the light never jumps at dusk.
    const float elevation = Lerp(std::max(height, LOWEST_ELEVATION), MOON_ELEVATION, night);
    // Unless the sky sets a yaw, it passes 180 midway between sunrise and sunset.
    const float yaw = sky.sunYaw.value_or(Lerp(95.0f, 265.0f, progress));
    return {.towardsSun = FromEuler({-elevation, yaw, 0}) * FORWARD,
            .sun = mood.sun * (1 - 0.8f * overcast),
            .fromAbove = Greyed(mood.fromAbove, overcast) * (1 + 0.4f * overcast),
            .fromBelow = mood.fromBelow,
            .zenith = Greyed(mood.zenith, overcast),
            .horizon = Greyed(mood.horizon, overcast) * (1 - 0.2f * overcast),
            .night = night,
            .clouds = sky.clouds,
            .hazeDensity = FINE_HAZE * sky.haze,
            .horizonKind = static_cast<int>(sky.horizon)};
}

}  // namespace engine
