/*
 * Moves the player along the straight line between two nodes, tracking him by his distance in
 * metres from the bottom one. Contact with a node starts the climb through CanUse and InitLadder,
 * which makes this object his external control. UpdateControl then turns the stick into a
 * position, and passing either end hands him back through SetExit.
 */
#include "game/player/Ladder.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "game/input/GameInput.h"
#include "game/mission/Dialog.h"
#include "game/player/LadderNode.h"
#include "game/player/Player.h"
#include "game/world/items/Item.h"

namespace com::brantov::vorlune {

namespace {

// Seconds.
constexpr float BOTTOM_MOUNT_TIME = 0.25f;
constexpr float TOP_MOUNT_TIME = 0.5f;
constexpr float DISMOUNT_TIME = 0.25f;
constexpr float BODY_RETURN_TIME = 0.5f;

}  // namespace

REGISTER_COMPONENT(Ladder);

void Ladder::Describe(Schema<Ladder>& schema) {
    schema.Field("bottomNode", &Ladder::bottomNode).Required();
    schema.Field("topNode", &Ladder::topNode).Required();
    schema.Field("speed", &Ladder::speed);
    schema.Field("ladderSounds", &Ladder::ladderSounds);
}

void Ladder::OnCreate() {
    bottomNode->OnTrigger.Subscribe(this, &Ladder::OnBottomContact);
    topNode->OnTrigger.Subscribe(this, &Ladder::OnTopContact);
    topNode->SetBlocker(false);
    // Measured once, so the two nodes must keep their distance from each other afterwards.
    nodeDistance = glm::distance(bottomNode->PositionWS(), topNode->PositionWS());
}

void Ladder::OnBottomContact(Collider& other, bool enter) {
    Log::Info("Ladder bottom: {} enter={}", other, enter);
    Player& player = *Player::Instance();
    // CanUse runs before `enter` is looked at, so leaving the volume also brings the blocker into
    // line with what he carries.
    if (!CanUse(player, *bottomNode) || !enter) return;
    InitLadder(player, *bottomNode, 0, BOTTOM_MOUNT_TIME);
    waitForControlCentered = false;
}

void Ladder::OnTopContact(Collider& other, bool enter) {
    Log::Info("Ladder top: {} enter={}", other, enter);
    Player& player = *Player::Instance();
    if (!CanUse(player, *topNode) || !enter) return;
    InitLadder(player, *topNode, nodeDistance, TOP_MOUNT_TIME);
    waitForControlCentered = true;
}

bool Ladder::CanUse(Player& player, LadderNode& node) {
    // While he is being moved, the blocker stays as it was.
    if (player.IsBeingMoved()) return false;

    const Ref<Item> held = player.ActiveItem();
    const bool isTooHeavy = held && held->IsHeavy();
    if (isTooHeavy) Dialog::Show("TooHeavy");
    node.SetBlocker(isTooHeavy);
    return !isTooHeavy;
}

// `start` has to match the node, 0 for the bottom and nodeDistance for the top, or his first step
// would make him jump along the ladder.
void Ladder::InitLadder(Player& player, LadderNode& node, float start, float blend) {
    position = start;
    player.SetExternalControl(this);
    player.SetBodyVisible(false, blend);
    player.SetLock(true, Player::Lock::Move, Player::Lock::Interact);
    player.StartMoveTowards(node.PositionWS(), node.HeadingWS(), {}, blend);
}

void Ladder::SetExit(Player& player, LadderNode& node) {
    player.SetExternalControl(nullptr);
    // These must be the same locks that InitLadder set, or he would stay unable to walk or
    // interact.
    player.SetLock(false, Player::Lock::Move, Player::Lock::Interact);
    player.StartMoveTowards(node.Exit().Position(), {}, {}, DISMOUNT_TIME);
    player.SetBodyVisible(true, BODY_RETURN_TIME);
}

float Ladder::UpdateControl() {
    Player& player = *Player::Instance();
    if (player.IsBeingMoved()) return 0;

    const float climb = GameInput::Move().y;
    if (climb == 0) waitForControlCentered = false;
    if (climb == 0 || waitForControlCentered) return 0;

    position += climb * speed * Time::Delta();
    // Exactly 0 or nodeDistance still counts as on the ladder. At speed 2, a full push of 1 adds
    // 0.04 m in a frame of 0.02 s: on a ladder of 3 m, 2.98 becomes 3.02 and he gets off at the
    // top.
    if (position < 0) {
        SetExit(player, *bottomNode);
    } else if (position > nodeDistance) {
        SetExit(player, *topNode);
    } else {
        player.Place(Lerp(bottomNode->PositionWS(), topNode->PositionWS(), position / nodeDistance));
    }
    return 0;
}

}  // namespace com::brantov::vorlune
