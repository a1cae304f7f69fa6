#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Routine.h"

namespace engine {

class Scene;

/// Work that completes between frames. Copies share it; dropping them all does not cancel it. co_await waits for it.
class Operation {
public:
    struct State;

    Operation() = default;
    explicit Operation(std::shared_ptr<State> state) : state(std::move(state)) {}

    /// An empty operation counts as done.
    bool IsDone() const;
    bool Succeeded() const { return IsDone() && state && Error().empty(); }
    /// Why it failed. Failures are not logged: that is for whoever asked.
    const std::string& Error() const;

    /// Calls back on completion, or at once when that is past; never after `owner` has been destroyed.
    void OnCompleted(const Tracked* owner, std::function<void()> callback) const;
    /// Lets go of the result, so that it can be released once nobody else holds it.
    void Release() { state.reset(); }

    auto operator co_await() const {
        return Until([operation = *this] { return operation.IsDone(); });
    }
    bool operator==(const Operation&) const = default;

protected:
    void CompleteNow() const;
    std::shared_ptr<void> LoadedAsset() const;
    Ref<Scene> LoadedScene() const;

private:
    std::shared_ptr<State> state;
};

template <class T>
class AssetLoad : public Operation {
public:
    using Operation::Operation;

    /// Empty until the load has succeeded.
    Asset<T> Result() const { return std::static_pointer_cast<T>(LoadedAsset()); }
    /// Holds the frame until the load is done.
    Asset<T> WaitForCompletion() const {
        CompleteNow();
        return Result();
    }
};

class SceneLoad : public Operation {
public:
    using Operation::Operation;

    /// Empty until the load has succeeded, and again once the scene is unloaded.
    Ref<Scene> Result() const { return LoadedScene(); }
};

/// Loading by address. Whatever is asked for in one frame completes at the start of the next, in the order of asking.
class Assets {
public:
    template <class T>
    static AssetLoad<T> Load(std::string address) {
        return AssetLoad<T>(
            QueueAsset([address = std::move(address)] { return LoadAsset<std::remove_const_t<T>>(address); }));
    }

    /// The scene is added to those that run, and its objects wake before the load reports completion.
    static SceneLoad LoadScene(std::string address);
    static Operation UnloadScene(Ref<Scene> scene);
    /// Frees every asset that nothing holds any more, and hands the freed memory back to the system.
    static Operation ReleaseUnused();
    /// Raised by ReleaseUnused before the memory goes back, so that copies of what has gone can go too.
    static Event<>& OnReleased();

    static int LoadedCount();

private:
    static std::shared_ptr<Operation::State> QueueAsset(std::function<std::shared_ptr<void>()> load);
};

}  // namespace engine
