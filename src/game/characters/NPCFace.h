#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace com::brantov::vorlune {

/// Blinks, and moves the mouth while the body talks, in whatever pose that is. The body's clips key the expression.
class NPCFace final : public Component {
public:
    static void Describe(Schema<NPCFace>& schema);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void UpdateEyes(float timeStep);
    void UpdateMouth(float timeStep);
    bool IsSpeaking() const;

    Ref<Animator> body;
    Ref<AudioSource> voice;
    Ref<SceneObject> openEyes;
    Ref<SceneObject> shutEyes;
    Ref<Transform> leftBrow;
    Ref<Transform> rightBrow;
    Ref<Transform> smile;
    Ref<Transform> mouth;
    bool eyesShut = false;
    float worry = 0;  ///< 0..1: slants the brows and takes the smile away
    float gape = 0;   ///< 0..1: how far the mouth hangs open between words

    float untilBlink = 0;  ///< seconds; negative during one
    float untilSyllable = 0;
    float syllable = 0;
    float opening = 0;
};

}  // namespace com::brantov::vorlune
