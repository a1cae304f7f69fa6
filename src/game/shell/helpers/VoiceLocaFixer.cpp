#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// Marks an object for whoever works on the voices. It does nothing while the game runs.
class VoiceLocaFixer final : public Component {};

REGISTER_COMPONENT(VoiceLocaFixer);

}  // namespace com::brantov::vorlune
