#pragma once

#include <memory>

namespace engine {

/// Lets the GPU's copy of something find its original, and notice when that is gone. A copy is somebody else.
class Identity {
public:
    Identity() = default;
    Identity(const Identity&) {}
    Identity& operator=(const Identity&) {
        token = std::make_shared<char>();
        return *this;
    }

    /// Unique for as long as a watcher is held.
    const void* Key() const { return token.get(); }
    std::weak_ptr<void> Watch() const { return token; }

private:
    std::shared_ptr<char> token = std::make_shared<char>();
};

}  // namespace engine
