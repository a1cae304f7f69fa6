/*
 * Plays the touch pad by queueing touch events. Callers only state wishes, such as a button to
 * press, a direction or an angle to turn, and Update makes touches of them on each read of the
 * devices: first the button fingers and the pointer, then a thumb for the move stick and one for
 * the look control. Whether a finger is down is asked of Input, so a touch that ended by other
 * means is noticed.
 */
#include "host/PadFingers.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "game/input/VirtualGamepad.h"
#include "game/input/VirtualJoystick.h"
#include "game/input/VirtualSwiping.h"
#include "game/shell/GameConfig.h"

namespace com::brantov::vorlune {

using virtualTouchGamepad::VirtualJoystick;
using virtualTouchGamepad::VirtualSwiping;

namespace {

/// Real fingers count up from 0, and these down. A playthrough in a window has two pairs of hands.
struct FingerNumbers {
    int next = -100;
};

/// The player's turn speed: degrees a second for a look value of 1.
constexpr float TURN_SPEED = 30;
/// Less than this is not worth a finger.
constexpr float LEAST_TURN = 0.01f;
/// Keeps a deflection on its side of an edge, whatever the rounding to pixels and back. In canvas units.
constexpr float MARGIN = 0.05f;

/// How the look control of the present style turns a deflection into a turn rate.
struct LookResponse {
    static LookResponse Of(const VirtualGamepad& pad) {
        if (GameConfig::Instance()->ControlStyleSwiping_Right()) {
            const VirtualSwiping& area = *pad.SwipingRight();
            return {area.Object(), area.Area(), area.Radius(), area.DeadZone(), area.sensitivity * TURN_SPEED, 1};
        }
        // The player multiplies a stick's value by its magnitude, so the rate goes with the square.
        const VirtualJoystick& stick = *pad.JoystickRight();
        return {stick.Object(), stick.Base(), stick.Radius(), stick.DeadZone(), stick.Sensitivity * TURN_SPEED, 2};
    }

    float RateAt(float deflection) const {
        // Inside the dead zone the rate is halved. With radius 100, dead zone 20, maxRate 60 and
        // exponent 1, a deflection of 50 gives 30, and one of 10 gives 3 instead of 6.
        return maxRate * std::pow(deflection / radius, exponent) * (deflection < deadZone ? 0.5f : 1.0f);
    }

    /// For a rate in the gap at the dead zone's edge, the next lower one.
    float DeflectionFor(float rate) const {
        // The inverse of RateAt, tried first for the range outside the dead zone. In the same
        // numbers, a rate of 3 leads to 10 inside it. A rate of 9 fits neither side, and settles
        // at 19.95, just within the edge. Rates above maxRate end at the radius.
        const float outside = radius * std::pow(std::min(rate / maxRate, 1.0f), 1 / exponent);
        if (outside > deadZone + MARGIN) return outside;
        return std::min(radius * std::pow(2 * rate / maxRate, 1 / exponent), deadZone - MARGIN);
    }

    SceneObject& control;
    UiRect& center;
    float radius;
    float deadZone;
    float maxRate;
    float exponent;
};

/// Where it rests if that is free, so that a floating stick does not jump.
std::optional<Vec2> FindLanding(const SceneObject& control, const UiRect& center) {
    const Vec2 resting = center.ScreenPosition();
    return Global<Ui>().HitTest(resting) == &control ? resting : Global<Ui>().FindPressPoint(control);
}

bool TapFirstNamed(PadFingers& fingers, const std::vector<Transform*>& objects, std::string_view name) {
    return std::ranges::any_of(objects, [&](const Transform* transform) {
        const SceneObject& object = transform->Object();
        if (!object.IsActive()) return false;
        // A match that cannot be tapped does not end the search, which goes on through its
        // children and then its siblings. Inactive objects are skipped with their whole branch.
        return (object.Name() == name && fingers.Tap(object)) || TapFirstNamed(fingers, transform->Children(), name);
    });
}

}  // namespace

void PadFingers::Finger::Press(Vec2 pixel) {
    landing = goal = pixel;
    mustLand = isHeld = true;
}

// Does one step for each read. A finger that is down and must land anew is lifted first, and lands
// in a later update. A tap released right after its press still lands, because mustLand outlives
// isHeld, and is lifted once Input shows it down.
void PadFingers::Finger::Update() {
    if (!IsDown()) {
        if (std::exchange(mustLand, false)) Send(TouchEvent::Phase::Began, landing);
    } else if (mustLand) {
        Send(TouchEvent::Phase::Ended, position);
    } else {
        if (goal != position) Send(TouchEvent::Phase::Moved, goal);
        if (!isHeld) Send(TouchEvent::Phase::Ended, position);
    }
}

bool PadFingers::Finger::IsDown() const {
    const std::span<const Input::Finger> down = Global<Input>().Fingers();
    return std::ranges::find(down, id, &Input::Finger::id) != down.end();
}

void PadFingers::Finger::Send(TouchEvent::Phase phase, Vec2 pixel) {
    position = pixel;
    Global<Input>().Queue(TouchEvent{id, phase, pixel});
}

PadFingers::PadFingers() {
    int& id = Global<FingerNumbers>().next;
    for (Finger& finger : buttons) finger.id = id--;
    for (Finger* finger : std::initializer_list<Finger*>{&pointer, &left, &right}) finger->id = id--;
    Global<Input>().onDevicesRead.Subscribe(this, &PadFingers::Update);
}

bool PadFingers::IsPadUsable() {
    const Ref<VirtualGamepad> pad = VirtualGamepad::Instance();
    // A visible pad is not enough: if no finger could land on its left stick, the pad counts as
    // unusable.
    return pad && pad->IsVisible() && FindLanding(pad->JoystickLeft()->Object(), pad->JoystickLeft()->Base());
}

bool PadFingers::Press(Action action) {
    Finger& finger = buttons[static_cast<std::size_t>(action)];
    // A repeated press keeps the touch that is there, instead of lifting and landing again.
    if (finger.isHeld && finger.IsDown()) return true;

    const Ref<VirtualGamepad> pad = VirtualGamepad::Instance();
    const auto button = pad ? pad->ButtonFor(action) : nullptr;
    const std::optional<Vec2> pixel = button ? Global<Ui>().FindPressPoint(button->Object()) : std::nullopt;
    if (pixel) finger.Press(*pixel);
    return pixel.has_value();
}

void PadFingers::Release(Action action) {
    buttons[static_cast<std::size_t>(action)].isHeld = false;
}

bool PadFingers::Tap(Action action) {
    const bool isReached = Press(action);
    Release(action);
    return isReached;
}

void PadFingers::Move(Vec2 direction, bool sprint) {
    moveDirection = direction;
    isSprinting = sprint;
}

float PadFingers::MaxTurnRate() {
    // Gives 0 without a pad, so a caller must check before dividing by it.
    return VirtualGamepad::IsValid() ? LookResponse::Of(*VirtualGamepad::Instance()).maxRate : 0;
}

bool PadFingers::Tap(const SceneObject& widget) {
    const std::optional<Vec2> pixel = Global<Ui>().FindPressPoint(widget);
    if (!pixel) return false;
    PressAt(*pixel);
    Lift();
    return true;
}

bool PadFingers::TapWidget(std::string_view name) {
    return std::ranges::any_of(Global<Scenes>().All(),
                               [&](const auto& scene) { return TapFirstNamed(*this, scene->Roots(), name); });
}

void PadFingers::ReleaseAll() {
    for (Finger& finger : buttons) finger.isHeld = false;
    Lift();
    Move(Vec2(0));
    StopTurning();
}

void PadFingers::Update() {
    for (Finger& finger : buttons) finger.Update();
    pointer.Update();
    // Losing focus lifts fingers too.
    for (Thumb* thumb : {&left, &right}) thumb->isHeld = thumb->IsDown();
    UpdateMove();
    UpdateLook();
}

void PadFingers::UpdateMove() {
    if (moveDirection == Vec2(0) || !VirtualGamepad::IsValid()) return LetGo(left);

    const VirtualJoystick& stick = *VirtualGamepad::Instance()->JoystickLeft();
    // A walk ends just short of the rim where the stick begins to sprint, and a sprint goes out to
    // the full radius. A direction of length 0.5 gives half of a full walk.
    const float fullWalk = stick.Radius() - VirtualJoystick::SPRINT_RIM - MARGIN;
    const float deflection = isSprinting ? stick.Radius() : Clamp01(glm::length(moveDirection)) * fullWalk;
    Hold(left, stick.Object(), stick.Base(), Normalized(moveDirection) * deflection);
}

void PadFingers::UpdateLook() {
    const float angle = glm::length(pendingTurn);
    if (!VirtualGamepad::IsValid() || !VirtualGamepad::Instance()->IsVisible() || angle < LEAST_TURN) {
        StopTurning();
        return LetGo(right);
    }
    // No rate can be worked out while time stands still. The thumb is lifted, but the pending turn
    // is kept.
    if (Time::Delta() == 0) return LetGo(right);

    const LookResponse look = LookResponse::Of(*VirtualGamepad::Instance());
    const Vec2 direction = pendingTurn / angle;
    const float deflection = look.DeflectionFor(angle / Time::Delta());

    // The swipe area takes any step inwards for a new centre, so the way inwards leads over the old one.
    const bool isInwards = deflection < right.deflection + MARGIN || !right.IsDown();
    // The tiny offset instead of 0 keeps the thumb on the side it will move out to.
    if (isInwards && !Hold(right, look.control, look.center, direction * MARGIN / 10.0f)) return StopTurning();
    if (!Hold(right, look.control, look.center, direction * deflection)) return StopTurning();
    // Subtracts what this deflection turns in the frame and leaves the rest for the next. With 2
    // degrees pending, a frame of 1/60 second and a maxRate of 60, 1 degree is turned and 1
    // remains.
    pendingTurn -= direction * look.RateAt(deflection) * Time::Delta();
}

bool PadFingers::Hold(Thumb& thumb, SceneObject& control, const UiRect& center, Vec2 offset) {
    // A thumb belongs to one control for the length of a touch, so a change of look style lifts it
    // before it lands on the new one.
    if (thumb.control != &control) LetGo(thumb);
    if (!thumb.isHeld) {
        const std::optional<Vec2> landing = FindLanding(control, center);
        if (!landing) return false;
        thumb.control = control;
        thumb.landing = *landing;
        thumb.isHeld = true;
        thumb.Send(TouchEvent::Phase::Began, *landing);
    }
    thumb.deflection = glm::length(offset);
    // Offsets count from where the thumb landed, which need not be the control's centre, and axes
    // takes them from canvas units to pixels.
    const Vec2 pixel = thumb.landing + center.GetPlacement().axes * offset;
    if (pixel != thumb.position) thumb.Send(TouchEvent::Phase::Moved, pixel);
    return true;
}

void PadFingers::LetGo(Thumb& thumb) {
    // The exchange makes a second call harmless: the lift is sent once for each landing.
    if (std::exchange(thumb.isHeld, false)) thumb.Send(TouchEvent::Phase::Ended, thumb.position);
}

}  // namespace com::brantov::vorlune
