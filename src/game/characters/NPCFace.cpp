/*
 * Drives a face procedurally in the late update, combining the fields eyesShut, worry and gape
 * with random blinks and syllables. Eyes and mouth each run on their own countdown, refilled from
 * LooksRandom. The eyes are a pair of objects shown in turn, while the mouth is one transform
 * whose height follows a smoothed opening. Worry shapes the brows and the smile, and an open mouth
 * flattens the smile as well.
 */
#include "game/characters/NPCFace.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace com::brantov::vorlune {

namespace {

constexpr float BLINK_SECONDS = 0.12f;
constexpr float MIN_STARE_SECONDS = 1.5f;
constexpr float MAX_STARE_SECONDS = 5;
constexpr float MIN_SYLLABLE_SECONDS = 0.08f;
constexpr float MAX_SYLLABLE_SECONDS = 0.16f;
constexpr float JAW_SPEED = 9;  // full openings a second
constexpr float WORRIED_SLANT = 20;
constexpr float WORRIED_SMILE = 0.15f;

}  // namespace

REGISTER_COMPONENT(NPCFace);

void NPCFace::Describe(Schema<NPCFace>& schema) {
    schema.Field("body", &NPCFace::body).Required();
    schema.Field("voice", &NPCFace::voice).Required();
    schema.Field("openEyes", &NPCFace::openEyes).Required();
    schema.Field("shutEyes", &NPCFace::shutEyes).Required();
    schema.Field("leftBrow", &NPCFace::leftBrow).Required();
    schema.Field("rightBrow", &NPCFace::rightBrow).Required();
    schema.Field("smile", &NPCFace::smile).Required();
    schema.Field("mouth", &NPCFace::mouth).Required();
    schema.Field("eyesShut", &NPCFace::eyesShut);
    schema.Field("worry", &NPCFace::worry);
    schema.Field("gape", &NPCFace::gape);
}

void NPCFace::OnCreate() {
    // Left at 0, the countdown would turn negative in the first update and the face would begin
    // with a blink.
    untilBlink = LooksRandom().Range(MIN_STARE_SECONDS, MAX_STARE_SECONDS);
}

void NPCFace::OnLateUpdate() {
    UpdateEyes(Time::Delta());
    UpdateMouth(Time::Delta());
}

void NPCFace::UpdateEyes(float timeStep) {
    untilBlink -= timeStep;
    // One countdown covers both phases: above 0 the eyes stare, from 0 down to -0.12 they are
    // shut, and below that a new stare is drawn.
    if (untilBlink < -BLINK_SECONDS) untilBlink = LooksRandom().Range(MIN_STARE_SECONDS, MAX_STARE_SECONDS);
    const bool areShut = eyesShut || untilBlink < 0;
    openEyes->SetActive(!areShut);
    shutEyes->SetActive(areShut);
    leftBrow->SetLocalRotation(AngleAxis(worry * WORRIED_SLANT, FORWARD));
    rightBrow->SetLocalRotation(AngleAxis(-worry * WORRIED_SLANT, FORWARD));
}

void NPCFace::UpdateMouth(float timeStep) {
    untilSyllable -= timeStep;
    if (!IsSpeaking()) {
        syllable = 0;
    } else if (untilSyllable <= 0) {
        untilSyllable = LooksRandom().Range(MIN_SYLLABLE_SECONDS, MAX_SYLLABLE_SECONDS);
        // Wide and narrow syllables alternate, because the two ranges lie on either side of 0.4.
        // Silence resets the value to 0, so speech starts with a wide one.
        syllable = syllable > 0.4f ? LooksRandom().Range(0.0f, 0.3f) : LooksRandom().Range(0.5f, 1.0f);
    }
    // gape is the least opening that the mouth heads for. In a syllable of 0.08 s the jaw covers
    // at most 0.72, so a short one may not reach its target.
    opening = MoveTowards(opening, std::max(syllable, gape), JAW_SPEED * timeStep);
    mouth->Object().SetActive(opening > 0);
    if (opening > 0) mouth->SetLocalScale({1, opening, 1});
    smile->SetLocalScale({1, Lerp(1.0f, WORRIED_SMILE, std::max(worry, opening)), 1});
}

/// A subtitle outlasts its clip. Without a clip, the mouth moves for as long as the talk does.
bool NPCFace::IsSpeaking() const {
    return body->GetBool("IsTalking") && (voice->IsPlaying() || !voice->Clip());
}

}  // namespace com::brantov::vorlune
