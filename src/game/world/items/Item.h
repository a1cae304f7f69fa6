#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shell/TransformBackup.h"
#include "game/world/interaction/ActionEffectDescription.h"
#include "game/world/interaction/LocaKey.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Mesh;
class Renderer;
class Texture;
enum class ShadowMode;
}  // namespace engine

namespace com::brantov::vorlune {

class Inventory;
class Player;

/// The player's first-person hands.
struct Hands {
    /// Has the parameters "Item", "IsUsing" and "UseMode", a state "Empty", and the tag "Using" on its working poses.
    Ref<Animator> animator;
    Ref<Transform> left;
    Ref<Transform> right;
};

/// Anything that the player can pick up, carry, use and put down. It needs a collider on its own object, and setups,
/// points of interest and missions know it by that object's name.
class Item : public Component, public IInteractiveObject {
public:
    static void Describe(Schema<Item>& schema);
    /// In the order of creation.
    static const Registry<Item>& Instances();
    /// Of the first item with that object name that has one.
    static std::optional<std::string_view> FindLocalizedItemName(std::string_view itemName);

    int ID() const override { return id; }
    bool IsEnabled() const override { return IsActiveAndEnabled() && !pickedUp; }
    float InteractDistance() const override { return REACH; }
    Vec3 PositionWS() const override { return GetTransform().Position(); }
    void SetCollider(bool enabled) override;
    std::optional<std::string_view> GetLocalizedName() const override { return locaKey.Get(); }
    /// The label's key while it is held against a target.
    std::string_view GetCustomAction() const override { return action; }
    InteractiveIcon GetInteractiveIcon() const override { return InteractiveIcon::Item; }

    std::optional<std::string_view> GetLocalizedDesc() const { return locaDesc.Get(); }
    virtual std::string_view GetPickUpAction() const { return pickupAction; }
    virtual Vec3 Center() const { return GetTransform().TransformPoint(localCenter); }
    virtual bool ShouldShowHint() const { return showHint && CanPickup(); }

    virtual bool CanPickup() const { return !disablePickup && !pickedUp; }
    virtual void DisablePickUp() { disablePickup = true; }
    virtual void EnablePickUp() { disablePickup = false; }
    /// For the inventory: use Inventory::Pickup.
    virtual void OnPickup(Inventory& holder, Transform& parent);
    /// Puts it back into the world, out of the inventory if need be. Without a parent it goes to the scene's root.
    virtual void OnDrop(Ref<Transform> parent, Vec3 worldPosition, Quat worldRotation);
    /// Drops it at `spot`, as its child.
    void DropOn(Transform& spot) { OnDrop(spot, spot.Position(), spot.Rotation()); }

    virtual void BeginUse(Player& player, int mode);
    virtual void StopUse(Player& player);
    /// How far the hands are into their working pose, 0..1.
    virtual void UpdateStateChange(float normalizedTime);
    /// Returns the stamina cost.
    virtual float UpdateUse(float /*timeStep*/) { return staminaLoss; }

    /// Takes it into the hand or puts it away, in step with the hands' animation.
    Routine SetActive(bool isActive, Hands hands);
    /// Puts it away at once.
    void Deactivate();
    void ShowFirstPersonModel(bool isActive, const Hands& hands = {});
    /// Shows the world model on `target`, such as a hood on a head; without one, back in its own place.
    void LinkExternalModel(Ref<Transform> target, Vec3 localPosition = Vec3(0), Quat localRotation = NO_ROTATION);

    /// A clip that is playing already goes on.
    void PlaySound(int index);
    void StopSound();

    const Asset<Texture>& Icon() const { return icon; }
    const Asset<Texture>& MobilePrimaryActionButton() const { return mobilePrimaryActionButton; }
    const Asset<Texture>& MobileSecondaryActionButton() const { return mobileSecondaryActionButton; }
    /// The shape of the ghost that shows where it would be put down.
    std::shared_ptr<const Mesh> PreviewMesh() const;
    /// Carried in both hands, outside the slots.
    bool IsHeavy() const { return isHeavy; }
    bool DisablePickup() const { return disablePickup; }
    /// It works on its own, outside any interaction.
    bool CanUseAnytime() const { return canUseAnytime; }
    float StaminaLoss() const { return staminaLoss; }
    bool HasAnimations() const { return animatorItem != 0; }
    bool IsPickedUp() const { return pickedUp; }
    bool InUse() const { return inUse; }
    int UseMode() const { return useMode; }
    const EffectList& OnPickupActionEffects() const { return onPickup; }
    void SetOnPickupActionEffects(EffectList effects) { onPickup = std::move(effects); }

    Event<Item&, Player&> OnBeginUse;
    Event<Item&, Player&> OnStopUse;
    Event<Item&, float> OnStateChange;
    Event<Item&> OnBeginPickup;
    Event<Item&> OnBeginDrop;

protected:
    void OnValidate() override;
    void OnCreate() override;

    Ref<SceneObject> externalModel;     ///< seen while it lies in the world
    Ref<SceneObject> firstPersonModel;  ///< seen in the hand; may be the same object
    Ref<Animator> animator;             ///< its own, with the parameter "Usemode"
    Ref<AudioSource> audioSource;

private:
    static constexpr float REACH = 1.8f;

    struct AuthoredShadow {
        Ref<Renderer> renderer;
        ShadowMode mode;
    };

    void SetShadows(bool asAuthored);
    void SetAnimatorUseMode(int mode);
    void StartVibration();
    void StopVibration();
    Routine ContinuedVibration();

    Asset<Texture> icon;
    LocaKey locaKey;
    LocaKey locaDesc;
    Asset<Texture> mobilePrimaryActionButton;
    Asset<Texture> mobileSecondaryActionButton;
    bool isHeavy = false;
    bool disablePickup = false;
    std::vector<Asset<AudioClip>> audioClips;
    bool triggerSoundsOnUse = false;  ///< clip 0 plays while it is used
    bool canUseAnytime = false;
    float staminaLoss = 0;
    bool leftHandItem = false;
    int animatorItem = 0;  ///< "Item" of the hands' animator; 0 if the hands don't show
    Vec3 inventoryRotation{0};
    Ref<Renderer> previewMesh;  ///< if empty, the first renderer of the external model
    bool disableHint = false;
    std::string action;
    std::string pickupAction = "Action.Pickup";
    EffectList onPickup;
    EffectList onDrop;
    bool triggerVibration = false;

    int id = 0;
    Vec3 localCenter{0};
    std::vector<AuthoredShadow> shadows;
    TransformBackup external;
    TransformBackup firstPerson;
    Ref<Inventory> inventory;
    RoutineHandle vibration;
    int useMode = 0;
    bool pickedUp = false;
    bool showHint = false;
    bool isBusy = false;
    bool inUse = false;
};

}  // namespace com::brantov::vorlune
