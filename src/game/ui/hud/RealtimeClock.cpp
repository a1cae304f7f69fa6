/*
 * Fills four labels with the current time and date, in the format of the game's current culture.
 */
#include "game/ui/hud/RealtimeClock.h"

#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "game/shell/LocaMgr.h"

namespace com::brantov::vorlune {

REGISTER_COMPONENT(RealtimeClock);

void RealtimeClock::Describe(Schema<RealtimeClock>& schema) {
    schema.Field("currentTime", &RealtimeClock::currentTime).Required();
    schema.Field("currentDate", &RealtimeClock::currentDate).Required();
    schema.Field("currentMonth", &RealtimeClock::currentMonth).Required();
    schema.Field("currentDay", &RealtimeClock::currentDay).Required();
}

void RealtimeClock::OnStart() {
    // All the labels use this one reading, so the time and the date can't fall on different sides
    // of midnight. The day of the month has two digits: the fifth is written 05.
    const DateTime now = DateTime::Now();
    const Culture& culture = LocaMgr::CurrentCulture();
    currentTime->SetText(culture.FormatDate(now, "HH:mm"));
    currentDate->SetText(culture.FormatDate(now, "dd"));
    currentMonth->SetText(culture.FormatDate(now, "MMMM"));
    currentDay->SetText(culture.FormatDate(now, "EEEE"));
}

}  // namespace com::brantov::vorlune
