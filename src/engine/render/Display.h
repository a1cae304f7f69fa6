#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// There is no display, or no OpenGL ES 3. The text is a sentence for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    /// Draws into memory, with no window and no need of a desktop.
    bool isOffscreen = false;
    /// Lowers the scene's resolution, never the overlay's, while frames run long.
    bool adaptsResolution = false;
};

/// Of the last picture.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
    int billboards = 0;
    /// Until the picture was complete, without baking.
    float drawMs = 0;
    /// What the last baking of the static light took.
    float bakeMs = 0;
    float resolutionScale = 1;
};

/// A window, or a picture in memory, and the GPU behind it. There is one at a time, inside the life of an Engine.
/// It draws only when asked, between frames, and drawing never changes the game's state.
class Display {
public:
    /// Sets Device::screenSize. Throws DisplayError.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Brings Device::screenSize up to date after the window has been resized.
    void NoteResize();
    /// The main camera's view, or black without one, and then the overlay.
    void Draw();
    /// What Draw has drawn; ask before Present.
    Texture Capture() const;
    /// Shows it in the window.
    void Present();
    const DrawStats& Stats() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
