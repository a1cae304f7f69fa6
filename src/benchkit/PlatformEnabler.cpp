/*
 * Decides once at creation whether an object belongs to the running platform, which here means
 * Android. The targets come from scene data as a bit set or, when that is empty, from hints in the
 * object's name. The outcome then either calls the methods bound for it or switches the object on
 * or off.
 */
#include "benchkit/PlatformEnabler.h"

#include "engine/core/Strings.h"
#include "engine/scene/ComponentType.h"

using namespace engine;

namespace {

using Option = std::pair<std::string_view, int>;

int PlatformsInName(std::string_view name) {
    using enum PlatformEnabler::PlatformOption;
    constexpr Option HINTS[] = {{"PS5", Sony_PS5},
                                {"PS4", Sony_PS4},
                                {"PC", Pc},
                                {"XBox", Microsoft_XBoxOne | Microsoft_XBoxSeriesX},
                                {"Switch", Nintendo_Switch}};
    // The first hint found in table order wins, so a name with both PS5 and PC yields only
    // Sony_PS5. XBox stands for both consoles, 8 | 16 = 24.
    for (const auto& [hint, bits] : HINTS) {
        if (ContainsIgnoringCase(name, hint)) return bits;
    }
    return None;
}

}  // namespace

REGISTER_COMPONENT(PlatformEnabler);

PlatformEnabler::Platforms PlatformEnabler::Platforms::FromData(const DataNode& node, const ReadContext&) {
    constexpr Option OPTIONS[] = {{"None", None},
                                  {"Pc", Pc},
                                  {"Sony_PS4", Sony_PS4},
                                  {"Sony_PS5", Sony_PS5},
                                  {"Microsoft_XBoxOne", Microsoft_XBoxOne},
                                  {"Microsoft_XBoxSeriesX", Microsoft_XBoxSeriesX},
                                  {"Nintendo_Switch", Nintendo_Switch},
                                  {"Android", Android},
                                  {"IOS", IOS}};
    Platforms platforms;
    for (const std::string& name : ReadValue<std::vector<std::string>>(node)) {
        const auto* found = std::ranges::find(OPTIONS, name, &Option::first);
        if (found == std::end(OPTIONS)) node.Refuse(fmt::format("'{0}' is no platform", name));
        // Names add up: Pc and Android give 1 | 64 = 65.
        platforms.bits |= found->second;
    }
    return platforms;
}

void PlatformEnabler::Describe(Schema<PlatformEnabler>& schema) {
    schema.Field("OnTargetPlatformEvent", &PlatformEnabler::OnTargetPlatformEvent);
    schema.Field("OnNotTargetPlatformEvent", &PlatformEnabler::OnNotTargetPlatformEvent);
    schema.Field("SelfHandeling", &PlatformEnabler::SelfHandeling);
    schema.Field("TargetedPlatform", &PlatformEnabler::TargetedPlatform);
    schema.Method("ChoosePlatform", &PlatformEnabler::ChoosePlatform);
}

void PlatformEnabler::ChoosePlatform() {
    // The derived bits are stored, so a later call no longer looks at the name. No hint yields
    // Android, so an object that relies on its name always counts as not targeted.
    if (TargetedPlatform.bits == None) TargetedPlatform.bits = PlatformsInName(Name());
    const bool isTargeted = (TargetedPlatform.bits & Android) != 0;
    const BoundMethods& bound = isTargeted ? OnTargetPlatformEvent : OnNotTargetPlatformEvent;
    // "Logo_PS5" gives 4, and 4 & 64 is 0: with SelfHandeling true and nothing bound, the object
    // is switched off. Bound methods take over completely, and the active state is then left to
    // them.
    if (bound.empty()) Object().SetActive(isTargeted == SelfHandeling);
    InvokeAll(bound);
}
