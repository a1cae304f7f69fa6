/*
 * Registers the fields through which a popup's look and the template parts it applies to are read
 * from data. The look is an asset of its own, so several customizers can refer to the same one.
 */
#include "benchkit/PopupSystemCustomizer.h"

#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"

namespace PopUpSystem {

REGISTER_COMPONENT(PopupSystemCustomizer);

void PopupSystemScriptableObject::Describe(engine::Schema<PopupSystemScriptableObject>& schema) {
    schema.Field("PanelBackground", &PopupSystemScriptableObject::PanelBackground);
    schema.Field("ButtonSprite", &PopupSystemScriptableObject::ButtonSprite);
    schema.Field("PopupScale", &PopupSystemScriptableObject::PopupScale);
    schema.Field("ButtonScale", &PopupSystemScriptableObject::ButtonScale);
    // SetChanges is not registered, so data can't set it and it starts out true.
    schema.Field("range", &PopupSystemScriptableObject::range);
}

void PopupSystemCustomizer::Describe(engine::Schema<PopupSystemCustomizer>& schema) {
    schema.Field("scriptableObj", &PopupSystemCustomizer::scriptableObj);
    schema.Field("BackgroundPanel", &PopupSystemCustomizer::BackgroundPanel);
    schema.Field("Buttons", &PopupSystemCustomizer::Buttons);
    schema.Field("Scale", &PopupSystemCustomizer::Scale);
}

}  // namespace PopUpSystem
