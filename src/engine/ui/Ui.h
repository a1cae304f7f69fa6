#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class OverlayList;
class SceneObject;
class Selectable;
struct KeyRequest;

/// The interface as a whole, reached as Global<Ui>(): it hands fingers and keys to the controls, keeps the selection,
/// and draws the canvases. All but the drawing works without a window.
class Ui final : public Tracked {
public:
    Ui();
    ~Ui() override;

    /// What a finger on that pixel would meet: an object with a pointer handler, or a graphic that blocks.
    Ref<SceneObject> HitTest(Vec2 pixel);
    /// A pixel at which a finger meets that object; none if it is hidden, covered or off the screen.
    std::optional<Vec2> FindPressPoint(const SceneObject& object);
    /// Whether it would be drawn: active, on an enabled canvas, and not faded to nothing.
    static bool IsShown(const SceneObject& object);

    /// What keys and gamepad act on. It may be empty.
    Ref<SceneObject> Selection() const { return selection; }
    void SetSelection(Ref<SceneObject> object) { selection = object; }

    /// While `popup` is active, a finger outside it calls `dismiss` and does nothing else.
    void OpenPopup(SceneObject& popup, std::function<void()> dismiss);

    /// Draws text over everything, in this frame only. Unlike elsewhere, `pixels` counts down from the top left.
    void DebugLabel(const Rect& pixels, std::string_view text, float fontSize, Color color);

    /// A control was tapped or confirmed: the place to play a click.
    Event<Selectable&> onSubmitted;

private:
    friend class Canvas;
    struct Parts;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void DispatchInput();
    void ApplyKeys(const KeyRequest& request);
    void Draw(OverlayList& list);

    Ref<SceneObject> selection;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
