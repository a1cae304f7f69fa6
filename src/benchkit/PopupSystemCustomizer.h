#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace PopUpSystem {

/// A popup's look, as its designer keeps it.
struct PopupSystemScriptableObject {
    static void Describe(engine::Schema<PopupSystemScriptableObject>& schema);

    engine::Asset<engine::Texture> PanelBackground;
    engine::Asset<engine::Texture> ButtonSprite;
    float PopupScale = 1;
    float ButtonScale = 1;
    float range = 20;
    bool SetChanges = true;  ///< it has been read anew
};

/// Ties a look to the parts of a popup template. It does nothing while the game runs.
struct PopupSystemCustomizer final : engine::Component {
    static void Describe(engine::Schema<PopupSystemCustomizer>& schema);

    engine::Asset<PopupSystemScriptableObject> scriptableObj;
    engine::Ref<engine::SceneObject> BackgroundPanel;
    std::vector<engine::Ref<engine::SceneObject>> Buttons;
    engine::Vec3 Scale{1};
};

}  // namespace PopUpSystem
