#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// A tester's panel for trophies. No build lets it live: it takes its object out of any scene that holds it.
class AchievementCheater final : public Component {
public:
    static void Describe(Schema<AchievementCheater>& schema) {
        schema.Field("trophyList", &AchievementCheater::trophyList);
        schema.Method("CheatAchievements", &AchievementCheater::CheatAchievements);
        schema.Method("DeleteAchievements", &AchievementCheater::DeleteAchievements);
    }

    void CheatAchievements() {}
    void DeleteAchievements() {}

private:
    void OnCreate() override {
        Object().SetActive(false);
        Destroy();
    }
    void OnDestroy() override { Object().Destroy(); }

    std::vector<std::string> trophyList;
};

REGISTER_COMPONENT(AchievementCheater);

}  // namespace com::brantov::vorlune
