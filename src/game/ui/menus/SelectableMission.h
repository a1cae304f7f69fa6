#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class Texture;
}  // namespace engine

namespace com::brantov::vorlune {

/// A mission's tile: its picture, name and best score. A tap starts the mission, outside the campaign.
class SelectableMission final : public Component {
public:
    static void Describe(Schema<SelectableMission>& schema);

    /// A negative index empties it. Without a picture it is hidden.
    void Init(int missionIndex, const Asset<Texture>& preview, std::string_view name);
    bool IsValid() const { return index >= 0; }
    /// Into the mission list.
    int MissionIndex() const { return index; }
    void Select();

private:
    void OnCreate() override;
    void StartMission();

    Ref<Button> button;
    Ref<Image> image;
    Ref<Label> missionName;
    Ref<Label> bestScore;
    int index = -1;
};

}  // namespace com::brantov::vorlune
