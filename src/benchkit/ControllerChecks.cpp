/*
 * Finds the wanted text anywhere in a controller's name, ignoring case.
 */
#include "benchkit/ControllerChecks.h"

#include "engine/core/Strings.h"

bool ControllerChecks::InputMatches(std::string_view targetControllerName, int controllerId) {
    return engine::ContainsIgnoringCase(GetControllerName(controllerId), targetControllerName);
}
