#pragma once

// What the player's headers only name. They are included all over the game, and so include none of these.
#include <vector>

#include "game/Prelude.h"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class Camera;
class CharacterController;
class Image;
class Label;
class MeshRenderer;
}  // namespace engine

namespace com::brantov::vorlune {

class FlammableObject;
class IDangerousArea;
class Inventory;
class Item;
class OverlayFX;
class Player;
class SmokeCameraLayer;

/// Takes of one sound, of which any may be played.
using ClipList = std::vector<Asset<AudioClip>>;

}  // namespace com::brantov::vorlune
