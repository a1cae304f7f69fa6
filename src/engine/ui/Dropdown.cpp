/*
 * Shows one option in a caption and lets the user pick another from a popup list. The first submit
 * clones one button per option, and later ones reuse them; a tap on a clone closes the list and
 * goes through SetValue, which notifies only on a change. The items and the options share their
 * indices.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Extends<Selectable>();
    schema.Field("options", &Dropdown::options);
    schema.Field("value", &Dropdown::value);
    schema.Field("caption", &Dropdown::caption).Required();
    schema.Field("list", &Dropdown::list).Required();
    schema.Field("item", &Dropdown::item).Required();
    schema.Field("onValueChanged", &Dropdown::boundMethods);
}

void Dropdown::OnValidate() {
    // SetValueWithoutNotify relies on this: without options its upper bound would be -1, below the
    // lower one.
    if (options.empty()) Refuse("a dropdown needs options");
    if (!item->Object().GetComponentInChildren<Label>()) Refuse("the item has no label");
}

void Dropdown::OnCreate() {
    list->SetActive(false);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) ends at 2 again and
    // notifies nobody.
    if (value == before) return;
    InvokeAll(boundMethods, value);
    onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    caption->SetText(TextOf(value));
}

void Dropdown::SetTranslator(std::function<std::string(const std::string&)> function) {
    translate = std::move(function);
    SetValueWithoutNotify(value);
}

std::string Dropdown::TextOf(int index) const {
    return translate ? translate(options[index]) : options[index];
}

void Dropdown::OnSubmit() {
    if (items.empty()) BuildList();
    for (int i = 0; i < std::ssize(items); ++i) {
        // Set at every opening, so that a translator changed since the last one takes effect.
        items[i]->Object().GetComponentInChildren<Label>()->SetText(TextOf(i));
    }
    list->SetActive(true);
    items[value]->Select();
    Global<Ui>().OpenPopup(*list, [this] { Close(); });
}

void Dropdown::BuildList() {
    // The template must not show up as an extra option among its copies.
    item->Object().SetActive(false);
    for (int i = 0; i < std::ssize(options); ++i) {
        SceneObject& copy = item->Object().Clone(item->GetTransform().Parent());
        copy.SetName(options[i]);
        copy.SetActive(true);
        items.push_back(copy.GetComponent<Button>());
        items.back()->onClick.Subscribe(this, [this, i] {
            // Closed first, so that whoever hears of the new value finds the list shut.
            Close();
            SetValue(i);
        });
    }
}

void Dropdown::Close() {
    // The list may already be destroyed when OnDisable calls this, and IsOpen would dereference
    // it.
    if (!list || !IsOpen()) return;
    list->SetActive(false);
    if (IsUsable()) Select();
}

}  // namespace engine
