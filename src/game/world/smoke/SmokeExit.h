#pragma once

#include "game/Prelude.h"

namespace com::brantov::vorlune {

class Door;
class SmokeRoom;

/// A door or window through which a room's smoke gets outside. A file may give the hash alone.
class SmokeExit {
public:
    static void Describe(Schema<SmokeExit>& schema);
    static SmokeExit FromData(const DataNode& node, const ReadContext& context);

    /// Takes the door if it has this exit's hash.
    bool SetOpening(SmokeRoom& owner, Door& candidate);
    /// From here on it listens to its door, and must not be moved.
    void Init();

    /// A door is bound, open and not covered.
    bool IsOpen() const;
    Vec3 Position() const;

    /// Shows smoke pouring out at that share of the full rate, and returns the cubic metres a second that leave.
    float SetSmokeExitValue(float factor) const;
    /// While it is shut: smoke only seeps through.
    void ShowSmokeIndicator(float strength) const;

private:
    void ToogleExit() const;

    int openingHash = 0;

    Ref<Door> door;
    Ref<SmokeRoom> room;
};

}  // namespace com::brantov::vorlune
