#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
class Label;
class Texture;
}  // namespace engine

namespace com::brantov::vorlune {

class GoalList;
class Mission;

/// The panel that lists the mission's goals and describes the one that is tapped. The game is paused while it is open.
class Objectives final : public Component {
public:
    static void Describe(Schema<Objectives>& schema);

    bool IsVisible() const { return Object().IsActiveSelf(); }
    void Show(const Mission& mission);
    void Hide();

    void OnClickBackButton() { clickedBack = true; }
    void OnGoalClicked(int index);

    Event<bool> OnChangeVisibility;

private:
    struct Row {
        Ref<SceneObject> object;
        Ref<Label> text;
        Ref<Image> checkmark;
        std::string description;
    };

    void OnValidate() override;
    void OnUpdate() override;

    void AddRows(const GoalList& goals);
    Row& NextRow();

    Ref<Transform> panelGoals;
    Ref<SceneObject> goalTemplate;  // with a Button, a Label and an Image named "Checkmark"
    Ref<Transform> titleRequired;
    Ref<Transform> titleOptional;
    Asset<Texture> iconDone;
    Asset<Texture> iconFail;
    Ref<SceneObject> goalDescBG;
    Ref<Label> goalDescription;
    Color textColorHighlight;
    Color textColorDone;
    Color textColorFail;
    Ref<AudioSource> soundSelection;
    Ref<SceneObject> missionCompleteHint;

    std::vector<Row> rows;  // kept between openings, each at its index
    int shownRows = 0;
    Color textColorDefault;
    bool holdsPause = false;
    bool ignoreBackButton = false;
    bool clickedBack = false;
};

}  // namespace com::brantov::vorlune
