#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class Image;
class Label;
class Selectable;
}  // namespace engine

namespace com::brantov::vorlune {

class Item;

/// The inventory's slots in a ring. One is selected by a direction, or by its button; the middle stands for none.
class WheelMenu final : public Component {
public:
    struct MenuItem {
        static void Describe(Schema<MenuItem>& schema);

        void SetSelected(bool isSelected) const;
        void ShowTexts(bool visible) const;

        Ref<SceneObject> image;  ///< the highlight
        Ref<Image> icon;
        Ref<Label> name;
        Ref<SceneObject> descObject;
        Ref<Label> desc;
        Ref<Label> caption;      ///< optional; names the item whether it is selected or not
        Ref<Selectable> button;  ///< optional; a finger that rests on it shows the description
        float angle = 0;         ///< clockwise from straight up
    };

    static constexpr int NO_SELECTION = -1;

    static void Describe(Schema<WheelMenu>& schema);

    /// Shows the item in that slot, or empties it. Either clears the selection.
    void SetIcon(int index, Ref<Item> item);
    /// Selects the slot that `look` points at, or none while it is within the neutral radius. That is
    /// `neutralPortion`, or with `isPercentage` that share of the wheel's width.
    void HandleSelection(Vec2 look, float neutralPortion, bool isPercentage);
    void ChangeCurrentSelection(int selectionIndex);
    /// Marks the slot in hand (or the middle for none) as chosen, without the sound of a choice: the wheel opens on it,
    /// and closing it untouched changes nothing.
    void ShowHeld(int slot);
    /// A slot or NO_SELECTION; beyond the last slot until something has been selected or cleared.
    int CurrSelection() const { return currSelection; }

    Event<> OnSelectionChange;

private:
    static constexpr int NOT_EVALUATED = 1000;

    void OnValidate() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool IsSlot(int index) const { return index >= 0 && index < std::ssize(menuItems); }
    static void Fill(const MenuItem& slot, Ref<Item> item);
    void ShowSelection() const;

    std::vector<MenuItem> menuItems;
    Ref<SceneObject> centerImage;
    int currSelection = NOT_EVALUATED;
};

}  // namespace com::brantov::vorlune
