#pragma once

#include "game/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace com::brantov::vorlune {

/// Writes the device's time and date into its labels, once, when it starts.
class RealtimeClock final : public Component {
public:
    static void Describe(Schema<RealtimeClock>& schema);

private:
    void OnStart() override;

    Ref<Label> currentTime;
    Ref<Label> currentDate;  // the day of the month
    Ref<Label> currentMonth;
    Ref<Label> currentDay;  // of the week
};

}  // namespace com::brantov::vorlune
