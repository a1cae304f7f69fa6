/*
 * Times animated characters, a crowd of particles and the loading of a music file. Each benchmark
 * makes its own Engine, then loads a scene written as YAML or reads a file through it. The two
 * that run frames step by a fixed 1/60 s, so a round covers the same stretch of game time on a
 * fast and a slow machine.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/DrawLists.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60;

void LoadScene(const std::string& yaml) {
    Global<Scenes>().Load(DataNode::Parse(yaml, "bench.yaml"), "bench.yaml");
}

/// Five limbs of four joints each, all keyed in both clips.
std::string SixCharacters() {
    std::string limbs;
    std::string tracks;
    // Builds a limb from its tip: joint 0 gets no children and each later one wraps the chain so
    // far, so A3 ends up on top with A2, A1 and A0 below it.
    for (const char limb : std::string_view("ABCDE")) {
        std::string chain;
        for (int joint = 0; joint < 4; ++joint) {
            chain = fmt::format("{{name: {}{}, at: [0, 0.2, 0], children: [{}]}}", limb, joint, chain);
            tracks += fmt::format("{}{}: {{0: [20, 0, 3], 0.3: [0, 5, 0], 0.5: [-20, 0, 3]}}, ", limb, joint);
        }
        limbs += chain + ", ";
    }
    return fmt::format(R"(
- name: Walker
  repeat: {{count: 6, step: [1, 0, 0]}}
  children: [{0}]
  Animator:
    controller:
      parameters: {{Speed: Float}}
      states:
        Move:
          blend: Speed
          clips: {{0: {{loop: true, length: 1, tracks: {{{1}}}}}, 2: {{loop: true, length: 0.7, tracks: {{{1}}}}}}}
)",
                       limbs, tracks);
}

/// The argument is 0 for one clip each, and 1 for a blend of two.
void AnimateSixCharacters(benchmark::State& state) {
    Engine engine;
    LoadScene(SixCharacters());
    for (const Ref<Animator>& animator : FindAllOfType<Animator>()) {
        // 0 falls on the threshold of the first clip, while 1 lies halfway between the thresholds
        // 0 and 2.
        animator->SetInteger("Speed", static_cast<int>(state.range(0)));
    }
    for (auto _ : state) engine.Step(FRAME);
}
BENCHMARK(AnimateSixCharacters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The argument says whether their billboards are asked for.
void RunAThousandParticles(benchmark::State& state) {
    Engine engine;
    // 50 particles a second that live 2 s make 100 in each of the 10 systems, hence the thousand.
    LoadScene(R"(
- repeat: {count: 10, step: [1, 0, 0]}
  name: Smoke
  ParticleSystem: {rate: 50, lifetime: 2, prewarm: true, spread: 20, drag: 1, turbulence: 0.5, alpha: [0, 1, 0]}
)");
    BillboardList list;
    for (auto _ : state) {
        engine.Step(FRAME);
        list.Clear();
        if (state.range(0)) Global<DrawLists>().onBillboards.Raise(list);
    }
}
BENCHMARK(RunAThousandParticles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LoadAMinuteOfMusic(benchmark::State& state) {
    const Engine engine;
    const std::string address = "sounds/music_calm.ogg";
    // The read is inside the loop, so its time counts too.
    for (auto _ : state) benchmark::DoNotOptimize(AudioClip::Load({address, Global<Content>().Read(address)}));
}
BENCHMARK(LoadAMinuteOfMusic)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
