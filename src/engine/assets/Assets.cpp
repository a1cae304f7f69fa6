/*
 * Puts loading and unloading into a queue that the frame loop empties in its loading phase. The
 * caller gets an Operation that shares a State with the queue. Running the State stores the asset,
 * scene or error there, marks it done and then raises the callbacks. The queue holds its own
 * share, so work goes ahead even when the caller has dropped the operation.
 */
#include "engine/assets/Assets.h"

#include <malloc.h>

#include "engine/assets/AssetCache.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace engine {

struct Operation::State {
    void Complete() {
        if (!work) return;
        try {
            // The work is taken out before it runs, so a State completes once. After
            // WaitForCompletion has run it early, the queue's own call finds no work and returns.
            std::exchange(work, nullptr)(*this);
        } catch (const std::exception& fault) {
            // A failed operation is done as well: the callbacks still run and find the message in
            // Error.
            error = fault.what();
        }
        isDone = true;
        // Callbacks often hold a copy of their own operation, which must not keep it for ever.
        std::exchange(onCompleted, nullptr)->Raise();
    }

    std::function<void(State&)> work;
    std::unique_ptr<Event<>> onCompleted = std::make_unique<Event<>>();
    std::shared_ptr<void> asset;
    Ref<Scene> scene;
    std::string error;
    bool isDone = false;
};

namespace {

class LoadQueue final : public Tracked {
public:
    LoadQueue() { Global<FrameLoop>().On(Phase::Loading).Subscribe(this, &LoadQueue::CompleteAll); }
    ~LoadQueue() override {
        // Operations held elsewhere can keep a State alive beyond the queue, so its callbacks are
        // let go here.
        for (const auto& state : pending) state->onCompleted.reset();
    }

    std::shared_ptr<Operation::State> Add(std::function<void(Operation::State&)> work) {
        pending.push_back(std::make_shared<Operation::State>());
        pending.back()->work = std::move(work);
        return pending.back();
    }

private:
    void CompleteAll() {
        // Taking the whole list first means that work queued by a callback waits for the next pass
        // instead of changing the list during the loop.
        for (auto& state : std::exchange(pending, {})) std::exchange(state, nullptr)->Complete();
    }

    std::vector<std::shared_ptr<Operation::State>> pending;
};

}  // namespace

bool Operation::IsDone() const {
    return !state || state->isDone;
}

const std::string& Operation::Error() const {
    static const std::string none;
    return state ? state->error : none;
}

void Operation::OnCompleted(const Tracked* owner, std::function<void()> callback) const {
    if (IsDone()) {
        Guarded(callback);
    } else {
        state->onCompleted->Subscribe(owner, std::move(callback));
    }
}

void Operation::CompleteNow() const {
    // The copy keeps the State alive should the work or a callback release this very operation.
    if (const std::shared_ptr<State> held = state) held->Complete();
}

std::shared_ptr<void> Operation::LoadedAsset() const {
    return state ? state->asset : nullptr;
}

Ref<Scene> Operation::LoadedScene() const {
    return state ? state->scene : nullptr;
}

std::shared_ptr<Operation::State> Assets::QueueAsset(std::function<std::shared_ptr<void>()> load) {
    return Global<LoadQueue>().Add([load = std::move(load)](Operation::State& state) { state.asset = load(); });
}

SceneLoad Assets::LoadScene(std::string address) {
    return SceneLoad(Global<LoadQueue>().Add(
        [address = std::move(address)](Operation::State& state) { state.scene = Global<Scenes>().Load(address); }));
}

Operation Assets::UnloadScene(Ref<Scene> scene) {
    return Operation(Global<LoadQueue>().Add([scene](Operation::State& state) {
        // Tested when the work runs, since the scene may have gone after the request, for instance
        // through an earlier one in the same queue.
        if (scene) {
            Global<Scenes>().Unload(*scene);
        } else {
            state.error = "The scene is not loaded";
        }
    }));
}

Operation Assets::ReleaseUnused() {
    return Operation(Global<LoadQueue>().Add([](Operation::State&) {
        // What a subscriber of onReleased lets go of comes after this sweep, so it stays cached
        // until the next one.
        Global<AssetCache>().ReleaseUnused();
        Global<AssetCache>().onReleased.Raise();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }));
}

Event<>& Assets::OnReleased() {
    return Global<AssetCache>().onReleased;
}

int Assets::LoadedCount() {
    return Global<AssetCache>().Count();
}

}  // namespace engine
