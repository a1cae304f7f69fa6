#include "engine/render/Display.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/ResolutionGovernor.h"
#include "engine/render/gl/Pipeline.h"

namespace engine {
namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{480, 270};

/// Left to itself, the C library keeps what baking and a software driver have freed, in a heap for each thread.
void KeepTheHeapSmall() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

/// The software driver's blocks wander over the heap from picture to picture, and what they leave free stays resident
/// until it is handed back. That takes a couple of milliseconds, so it is done about once a second: every five seconds
/// left twenty mission loads 10 MB higher. Baking the light leaves 15 to 35 MB free, so the picture that bakes hands it
/// back at once.
constexpr int PICTURES_BETWEEN_TRIMS = 30;

void TrimTheHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

class VideoSystem {
public:
    explicit VideoSystem(bool isOffscreen) {
        KeepTheHeapSmall();
        if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A tool or a test that only wants a picture must still end on Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool isDriverNamed = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (isOffscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (hasStarted) {
            // Without a desktop SDL falls back on drivers that show nothing.
            const std::string_view driver = SDL_GetCurrentVideoDriver();
            if (isDriverNamed || (driver != "offscreen" && driver != "dummy")) return;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        throw DisplayError("No display was found: start the game from a graphical desktop.");
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

template <class T>
T* NeedGraphics(T* made) {
    if (!made) throw DisplayError(fmt::format("This display offers no OpenGL ES 3 graphics ({}).", SDL_GetError()));
    return made;
}

SDL_Window* OpenWindow(const DisplayOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        NeedGraphics(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!options.isOffscreen) SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    return window;
}

/// Waits for the GPU, and returns the milliseconds since `start`, which it moves on.
float Lap(double& start) {
    glFinish();
    const double before = std::exchange(start, Time::WallClock());
    return static_cast<float>((start - before) * 1000);
}

}  // namespace

struct Display::Parts : Tracked {
    explicit Parts(const DisplayOptions& options)
        : video(options.isOffscreen),
          window(OpenWindow(options), &SDL_DestroyWindow),
          context(NeedGraphics(SDL_GL_CreateContext(window.get())), &SDL_GL_DeleteContext),
          adaptsResolution(options.adaptsResolution) {}

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    gl::Pipeline pipeline;
    bool adaptsResolution;
    ResolutionGovernor governor;
    glm::ivec2 size{1};
    DrawStats stats;
    int picturesSinceTrim = 0;
};

Display::Display(const DisplayOptions& options) : parts(std::make_unique<Parts>(options)) {
    // A late frame is better shown at once than held for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    NoteResize();
    Assets::OnReleased().Subscribe(parts.get(), [this] { parts->pipeline.ReleaseUnused(); });
}

Display::~Display() = default;

void Display::NoteResize() {
    SDL_GL_GetDrawableSize(parts->window.get(), &parts->size.x, &parts->size.y);
    parts->size = glm::max(parts->size, 1);
    Global<Device>().screenSize = parts->size;
}

void Display::Draw() {
    DrawStats& stats = parts->stats;
    stats = {.bakeMs = stats.bakeMs, .resolutionScale = parts->governor.Scale()};
    double start = Time::WallClock();
    const bool hasBaked = parts->pipeline.Prepare();
    if (hasBaked) stats.bakeMs = Lap(start);
    parts->pipeline.Draw(parts->size, stats.resolutionScale, stats);
    stats.drawMs = Lap(start);
    Global<Device>().graphicsMemory = gl::Footprint::Total();
    if (parts->adaptsResolution) parts->governor.NoteFrame(stats.drawMs);
    if (++parts->picturesSinceTrim == PICTURES_BETWEEN_TRIMS || hasBaked) {
        parts->picturesSinceTrim = 0;
        TrimTheHeap();
    }
}

Texture Display::Capture() const {
    Texture picture(parts->size.x, parts->size.y);
    const std::span<std::uint8_t> texels = picture.EditTexels();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, parts->size.x, parts->size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    for (std::size_t alpha = 3; alpha < texels.size(); alpha += 4) texels[alpha] = 255;
    return picture;
}

void Display::Present() {
    SDL_GL_SwapWindow(parts->window.get());
}

const DrawStats& Display::Stats() const {
    return parts->stats;
}

}  // namespace engine
