#pragma once

// What nearly every file of the game needs from the engine.
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Singleton.h"

namespace com::brantov::vorlune {
using namespace engine;
}  // namespace com::brantov::vorlune
