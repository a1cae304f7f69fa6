#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class SceneLoader;

/// Starts the game, in the boot scene's first frame.
class Initializer final : public Component {
public:
    static void Describe(Schema<Initializer>& schema);

private:
    void OnStart() override;

    Ref<SceneLoader> sceneLoader;  // the first one found, if none is named
};

/// The way in for a platform that launches the game straight into the campaign.
class ActivityLoader final : public Component {
public:
    static void Describe(Schema<ActivityLoader>& schema);

    void ContinueActivity();

private:
    static Routine LoadActivity();
};

}  // namespace com::brantov::vorlune
