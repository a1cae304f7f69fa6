// The electrical fire at the works, played on its real scenes.
#include <fstream>

#include <gmock/gmock.h>

#include "playtest/Playthrough.h"

namespace com::brantov::vorlune::playtest {
namespace {

constexpr std::string_view INCIDENT = "scenes/missions/ElectricalFire.yaml";
constexpr std::string_view CREW_START = "{name: PlayerStart, tag: PlayerStart, place: CrewDoor_LF24}";
/// Beside the squad leader, inside the volume where he waits to hand over the key.
constexpr std::string_view START_AT_SQUAD_LEADER = "{name: PlayerStart, tag: PlayerStart, at: [-2.4, 0, -9.2]}";

class ElectricalFireRun : public testing::Test {
protected:
    ElectricalFireRun() { Log::SetPrintLevel(std::nullopt); }
    ~ElectricalFireRun() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("vorlune-fire-{}", getpid());
};

// Had the talk begun before the mission was active, the activation would free him in the middle of it.
TEST_F(ElectricalFireRun, APlayerWhoStartsAtTheSquadLeaderHearsTheWholeHandOverBeforeHeIsFree) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "test.route") << R"(start ElectricalFire
expect text ElectricalFire.GF_GiveKey within 10
await control
expect not text ElectricalFire.GF_GiveKey within 0
expect goal EnterSite Active within 5
)";
    Session session({});
    std::string incident = Global<Content>().Read(INCIDENT);
    const std::size_t start = incident.find(CREW_START);
    ASSERT_NE(start, std::string::npos) << "the incident no longer starts the crew at the engine's door";
    incident.replace(start, CREW_START.size(), START_AT_SQUAD_LEADER);
    Global<Content>().AddFile(std::string(INCIDENT), incident);

    EXPECT_EQ(PlayRoute(session, folder / "test.route").failure, "");
}

}  // namespace
}  // namespace com::brantov::vorlune::playtest
