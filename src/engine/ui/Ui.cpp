/*
 * Ties input, selection and drawing to one stack of sheets taken from the registered canvases. In
 * the pointer phase it drops the old debug texts, refreshes the hovered object, routes the touches
 * and then applies keys, so a tap can change the selection before a key acts on it. The overlay
 * pass later paints the sheets in stack order and the debug texts on top. Queries take the stack
 * afresh, so they can be asked between those two steps.
 */
#include "engine/ui/Ui.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fingers.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyNavigation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Stack.h"

namespace engine {
namespace {

constexpr float FRAME_GAP = 9;
constexpr float FRAME_WIDTH = 4;
constexpr float FRAME_RADIUS = 20;

struct DebugText {
    Rect pixels;
    std::string text;
    float fontSize = 0;
    Color color;
};

// The gap is added to the radius as well as to each side, which keeps the frame's corners
// concentric with the image's. A 100 by 40 rectangle with radius 20 gets a frame of 118 by 58 with
// radius 29.
void PaintFrame(Painter& painter, const Stack::Sheet& sheet) {
    const Rect& rect = sheet.placement.rect;
    const Ref<Image> image = sheet.object->GetComponent<Image>();
    const float radius = image ? image->Radius(rect.Size()) : FRAME_RADIUS;
    painter.DrawShape({{rect.min - FRAME_GAP, rect.max + FRAME_GAP}, radius + FRAME_GAP, FRAME_WIDTH}, {});
}

}  // namespace

struct Ui::Parts {
    // The reference is to the one shared stack, which the next call takes again. Sheets found in
    // it should therefore not be kept across calls.
    const Stack& Snapshot() {
        stack.Take(canvases, hovered.Get());
        return stack;
    }
    bool HasPopup() const { return popup && popup->IsActive(); }

    Registry<Canvas> canvases;
    Stack stack;
    Fingers fingers;
    GlyphAtlas atlas;

    Ref<SceneObject> popup;
    std::function<void()> dismissPopup;
    Ref<SceneObject> hovered;
    Vec2 mousePosition{0};
    bool areKeysInUse = false;

    std::vector<DebugText> debugTexts;
    Label debugLabel;
};

Ui::Ui() : parts(std::make_unique<Parts>()) {
    Global<Input>();
    Global<FrameLoop>().On(Phase::Pointer).Subscribe(this, &Ui::DispatchInput);
    Global<DrawLists>().onOverlay.Subscribe(this, &Ui::Draw);
    parts->debugLabel.SetAlign(Anchor::TopLeft);
    parts->debugLabel.SetMinScale(1);
}

// Defined here because unique_ptr needs the complete Parts to destroy it.
Ui::~Ui() = default;

void Ui::Add(Canvas& canvas) {
    parts->canvases.Add(canvas);
}

void Ui::Remove(Canvas& canvas) {
    parts->canvases.Remove(canvas);
}

Ref<SceneObject> Ui::HitTest(Vec2 pixel) {
    return parts->Snapshot().HitTest(pixel);
}

std::optional<Vec2> Ui::FindPressPoint(const SceneObject& object) {
    const Stack& stack = parts->Snapshot();
    const Stack::Sheet* sheet = stack.Find(object);
    return sheet ? stack.FindPressPoint(*sheet) : std::nullopt;
}

bool Ui::IsShown(const SceneObject& object) {
    const Stack::Sheet* sheet = Global<Ui>().parts->Snapshot().Find(object);
    return sheet && sheet->tint.a > 0;
}

void Ui::OpenPopup(SceneObject& popup, std::function<void()> dismiss) {
    parts->popup = popup;
    parts->dismissPopup = std::move(dismiss);
}

void Ui::DebugLabel(const Rect& pixels, std::string_view text, float fontSize, Color color) {
    parts->debugTexts.push_back({pixels, std::string(text), fontSize, color});
}

void Ui::DispatchInput() {
    // A debug text lives from its call until the next pointer phase, so the drawing in between
    // shows it once.
    parts->debugTexts.clear();
    const Input& input = Global<Input>();

    // The hovered object is looked up only when the mouse has moved; one that slides under a
    // resting mouse does not become hovered.
    if (std::exchange(parts->mousePosition, input.mouse.Position()) != input.mouse.Position()) {
        parts->hovered = HitTest(input.mouse.Position());
    }
    for (const TouchEvent& touch : input.Touches()) {
        Ref<SceneObject> under = HitTest(touch.position);
        if (touch.phase == TouchEvent::Phase::Began) {
            parts->areKeysInUse = false;
            // A hit on nothing counts as outside the popup too. Only the start of a touch
            // dismisses, and `under` is emptied so that the same press does not reach a control
            // behind the popup.
            if (parts->HasPopup() && !(under && under->GetTransform().IsWithin(parts->popup->GetTransform()))) {
                parts->dismissPopup();
                under = nullptr;
            }
        }
        parts->fingers.Route(touch, under);
    }
    if (const KeyRequest request = KeyRequest::Read(input)) ApplyKeys(request);
}

void Ui::ApplyKeys(const KeyRequest& request) {
    const KeyNavigation navigation(parts->Snapshot());
    const Ref<Selectable> current = navigation.ControlOf(selection);
    // Submitting wins over a move in the same request, and without a current control it does
    // nothing.
    if (request.submits) {
        if (current) current->Submit();
    } else if (!current) {
        // With nothing selected, a move picks the first control whatever its direction. The frame
        // appears only if there was one to pick.
        const Ref<Selectable> first = navigation.First();
        if (first) first->Select();
        parts->areKeysInUse = static_cast<bool>(first);
    } else if (std::exchange(parts->areKeysInUse, true) && !current->OnNavigate(*request.move)) {
        // The first key only brings up the frame, so that the player sees where the selection starts from.
        const Ref<Selectable> next = navigation.Next(*current, *request.move);
        // An active popup holds the selection: a step to a control outside it is dropped and the
        // current one stays selected.
        const bool leavesPopup =
            next && parts->HasPopup() && !next->GetTransform().IsWithin(parts->popup->GetTransform());
        if (next && !leavesPopup) next->Select();
    }
}

void Ui::Draw(OverlayList& list) {
    parts->atlas.Trim();
    for (const Stack::Sheet& sheet : parts->Snapshot().Sheets()) {
        if (sheet.tint.a <= 0) continue;
        Painter painter(list, parts->atlas, sheet.placement, sheet.tint);
        for (const std::unique_ptr<Component>& component : sheet.object->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->Enabled()) graphic->Paint(painter, sheet.placement.rect);
        }
        // Painted after the object's own graphics, though sheets later in the stack can still
        // cover it.
        if (parts->areKeysInUse && selection == sheet.object) PaintFrame(painter, sheet);
    }

    const auto height = static_cast<float>(Global<Device>().screenSize.y);
    for (const DebugText& debug : parts->debugTexts) {
        Painter painter(list, parts->atlas, {}, Vec4(1));
        Label& label = parts->debugLabel;
        label.SetText(debug.text);
        label.SetFontSize(debug.fontSize);
        label.SetColor(debug.color);
        const auto [min, max] = debug.pixels;
        // Turns top-down pixels into bottom-up ones, so the two y values also swap roles. On a
        // screen 1080 high, y from 10 to 30 becomes 1050 to 1070.
        label.Paint(painter, {{min.x, height - max.y}, {max.x, height - min.y}});
    }
}

}  // namespace engine
