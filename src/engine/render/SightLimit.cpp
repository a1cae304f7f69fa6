/*
 * Registers the component and makes its distance a field of the schema.
 */
#include "engine/render/SightLimit.h"

#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(SightLimit);

void SightLimit::Describe(Schema<SightLimit>& schema) {
    schema.Field("distance", &SightLimit::distance);
}

}  // namespace engine
