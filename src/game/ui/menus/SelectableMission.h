#pragma once

#include <string_view>

#include "engine/ui/PointerHandler.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class Texture;
}  // namespace engine

namespace com::brantov::vorlune {

/// A mission's tile: its picture, name and best score. A tap starts the mission, outside the campaign; a swipe that
/// begins on it turns the selection's page instead.
class SelectableMission final : public Component, public IPointerHandler {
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
    void OnPointerUp(const PointerEvent& event) override;
    void StartMission();

    Ref<Button> button;
    Ref<Image> image;
    Ref<Label> missionName;
    Ref<Label> bestScore;
    int index = -1;
    /// The frame in which a finger that swiped lifted from it; its button's tap in that frame is none.
    std::int64_t swipedInFrame = -1;
};

}  // namespace com::brantov::vorlune
