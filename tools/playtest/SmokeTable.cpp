/*
 * Writes tab-separated rows of smoke and heat for the chosen rooms that the present level has. A
 * header comes before the first row and again whenever the list of names differs from the last one
 * written. Rooms that got a column are remembered, so that Unseen can tell at the end which names
 * never matched.
 */
#include "SmokeTable.h"

#include "game/world/smoke/FloorManager.h"
#include "game/world/smoke/SmokeRoom.h"

namespace com::brantov::vorlune::playtest {

SmokeTable::SmokeTable(std::vector<std::string> rooms, float interval, std::FILE* out)
    : rooms(std::move(rooms)), interval(interval), out(out) {}

void SmokeTable::Sample(const Session& session) {
    if (session.Now() < nextRow) return;
    // Half a frame less keeps rounding from delaying a row by a frame: at 60 frames per second,
    // 0.5 s after 2.00 the limit is about 2.49.
    nextRow = session.Now() + interval - session.FrameTime() / 2;

    const Ref<FloorManager> floors = FloorManager::Instance();
    std::vector<Ref<SmokeRoom>> chosen;
    for (const Ref<SmokeRoom>& room : floors ? floors->Rooms() : std::vector<Ref<SmokeRoom>>{}) {
        if (room && (std::ranges::count(rooms, "all") > 0 || std::ranges::count(rooms, room->Name()) > 0)) {
            chosen.push_back(room);
        }
    }
    if (chosen.empty()) return;

    std::vector<std::string> names;
    for (const Ref<SmokeRoom>& room : chosen) names.push_back(room->Name());
    if (names != columns) {
        columns = names;
        std::string header = "# seconds";
        for (const std::string& name : names) header += fmt::format("\t{0}\t{0}.heat", name);
        fmt::print(out, "{}\n", header);
        for (const std::string& name : names) {
            if (std::ranges::count(seen, name) == 0) seen.push_back(name);
        }
    }
    std::string row = fmt::format("{:.2f}", session.Now());
    for (const Ref<SmokeRoom>& room : chosen) row += fmt::format("\t{:.4f}\t{:.4f}", room->Smoke(), room->Heat());
    fmt::print(out, "{}\n", row);
    // Rows written so far survive if the run breaks off.
    std::fflush(out);
}

std::vector<std::string> SmokeTable::Unseen() const {
    std::vector<std::string> unseen;
    for (const std::string& room : rooms) {
        if (room != "all" && std::ranges::count(seen, room) == 0) unseen.push_back(room);
    }
    return unseen;
}

}  // namespace com::brantov::vorlune::playtest
