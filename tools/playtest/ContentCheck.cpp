/*
 * Loads the game's scenes into fresh engines and gathers what is wrong with them as a list of
 * faults. Survey reads the mission list and the content folders and sorts the scenes into levels
 * and others; after that each level or other scene gets an Inspection of its own. An Inspection
 * has to run in order: load, check texts while labels still hold their keys, then step the mission
 * and check what its script has set up. All inspections add to the same CheckResult, and faults in
 * content are collected instead of thrown, so one run can show many.
 */
#include "ContentCheck.h"

#include <map>
#include <set>

#include "Menus.h"
#include "World.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Texture.h"
#include "engine/scene/DataNode.h"
#include "engine/ui/Label.h"
#include "game/characters/NPC.h"
#include "game/mission/Dialog.h"
#include "game/mission/MissionScript.h"
#include "game/player/Player.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameProgress.h"
#include "game/shell/LocaMgr.h"
#include "game/shell/LocaMgrImpl.h"
#include "game/shell/LocalizedText.h"
#include "game/world/fire/FlammableObject.h"
#include "game/world/interaction/Door.h"
#include "game/world/interaction/Interaction.h"
#include "game/world/interaction/SmokeDetector.h"
#include "game/world/items/Key.h"

namespace com::brantov::vorlune::playtest {
namespace {

constexpr std::string_view MISSION_LIST = "missions.yaml";
// Scenes in here that the mission list does not use are still checked as levels with a mission,
// only without the demand for an intro.
constexpr std::string_view INCIDENT_FOLDER = "scenes/missions/";
// Sets the number of tables, the files they are read from and the folders of the voice clips.
constexpr std::array<std::string_view, 2> LANGUAGES{"en", "de"};
/// The fields of components whose strings are keys of texts.
constexpr std::array<std::string_view, 3> KEY_FIELDS{"action", "pickupAction", "reasonLocaId"};
constexpr int BRIEFING_LINES = 5;
constexpr float LONGEST_INTRO = 180;
/// A script has bound its scene and filled its tables by then.
constexpr int FRAMES_TO_SET_UP = 2;

/// A fresh engine, in which scenes are loaded and looked over. Whatever is logged meanwhile is a fault too.
class Inspection {
public:
    Inspection(const EngineConfig& config, CheckResult& result, std::string subject);

    /// False if it is refused.
    bool Load(const std::string& address);
    /// Of all that has been loaded, before its labels have been translated.
    void CheckTexts();
    /// A mission of the list needs an intro: the engine's lockers are opened in OnMissionPrepare, which only follows
    /// one.
    void CheckMission(bool needsIntro);
    void CheckEntry(const DataNode& entry, bool hasBriefing);

    template <class... Args>
    void Report(const std::string& where, fmt::format_string<Args...> pattern, Args&&... args) {
        Add(fmt::format("{}: {}", where, fmt::format(pattern, std::forward<Args>(args)...)));
    }
    void Add(std::string fault);

private:
    void Hear(LogLevel level, std::string_view text);
    void Step();
    void RequireText(const std::string& where, std::string_view key);
    void RequireSpokenLine(const std::string& where, std::string_view key);
    void CheckScript(const Mission& mission);
    void CheckDialogEffects(const Mission& mission);
    template <class T>
    void CheckHashes(std::string_view field, std::string_view kind);
    void CheckKeys();
    void CheckWalkTargets(Mission& mission);

    CheckResult& result;
    std::string subject;  // is blamed for what is logged
    // Stands between the subject and result, which Hear uses, and the engine. So it already
    // listens while the engine starts, and still does while the engine is destroyed.
    LogListener listener{std::bind_front(&Inspection::Hear, this)};
    Engine engine;
    // Filled apart from the game's own language, so that a key can be looked up in both languages
    // at once.
    std::array<LocaMgrImpl, LANGUAGES.size()> tables;
};

std::vector<Ref<Component>> AllComponents() {
    return FindAllOfType<Component>(Inactive::Include);
}

std::string ClassOf(const Mission& mission) {
    // Takes the class of the actual mission, not of the base, because the keys of intro texts
    // begin with it.
    return TypeName(typeid(mission));
}

std::string Where(const Component& component) {
    return fmt::format("{}: {}", component.Source().ToString(), component);
}

Inspection::Inspection(const EngineConfig& config, CheckResult& result, std::string subject)
    : result(result), subject(std::move(subject)), engine(config) {
    // The parameter has been moved from and hides the member, so the name is fetched back from the
    // member. It is put back at the end, once the texts are loaded.
    const std::string ownSubject = this->subject;
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
        // Changed for each file, so that whatever is logged while reading is blamed on that file.
        this->subject = fmt::format("Assets/Loca/loca_{}.xml", LANGUAGES[i]);
        Guarded([&] { tables[i].LoadFromXML(Global<Content>().Read(this->subject), this->subject); });
    }
    this->subject = "Assets/Loca/loca_en.xml";
    GameConfig::Initialize();
    GameProgress::Initialize();
    // The game's texts load over several frames, so frames are run until they are there. This
    // comes before any scene is loaded, which keeps its labels untouched for CheckTexts.
    for (LocaMgr::SetLanguage(SystemLanguage::English); LocaMgr::IsLoading();) Step();
    this->subject = ownSubject;
}

void Inspection::Add(std::string fault) {
    // The list is shared by all inspections, and a fault that each fresh engine logs anew is kept
    // only once.
    if (std::ranges::count(result.faults, fault) == 0) result.faults.push_back(std::move(fault));
}

void Inspection::Hear(LogLevel level, std::string_view text) {
    // Clips and doors that are missing are reported where they are named, and for both languages.
    const bool isKnown =
        text.starts_with("loading Assets/Voice/") || text.find("finds no door") != std::string_view::npos;
    if (level == LogLevel::Info || isKnown) return;
    // With the subject a.yaml, the text 'a.yaml:12: bad' is kept as it is, while 'bad' becomes
    // 'a.yaml: bad'.
    if (text.starts_with(subject + ':')) {
        Add(std::string(text));  // already names its file and line
    } else {
        Report(subject, "{}", text);
    }
}

void Inspection::Step() {
    // Takes the longest frame there is, so that an intro passes in as few frames as possible.
    engine.Step(Time::MAX_DELTA);
    ++result.frames;
}

bool Inspection::Load(const std::string& address) {
    // Counts the attempt, so refused scenes are in the number too.
    ++result.scenes;
    try {
        Global<Scenes>().Load(address);
        return true;
    } catch (const ContentError& fault) {
        Add(fault.what());
        return false;
    }
}

void Inspection::RequireText(const std::string& where, std::string_view key) {
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
        const std::string* text = tables[i].GetLocaString(key);
        const bool hasTable = !tables[i].CurrentLocale().empty();
        // A language whose table did not load is skipped; otherwise each key would be reported for
        // that one cause. An empty text counts as a missing one.
        if (hasTable && (!text || text->empty())) Report(where, "'{}' has no text in loca_{}.xml", key, LANGUAGES[i]);
    }
}

void Inspection::RequireSpokenLine(const std::string& where, std::string_view key) {
    RequireText(where, key);
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
        // For the key Goal.A in English this gives Assets/Voice/en/Goal.A_en.ogg. Where the key is
        // not in the table, the clip is not asked for, as RequireText has already reported it.
        const std::string clip = fmt::format("Assets/Voice/{0}/{1}_{0}.ogg", LANGUAGES[i], key);
        if (tables[i].GetLocaString(key) && !Global<Content>().Exists(clip))
            Report(where, "'{}' has no clip {}", key, clip);
    }
}

// Keys come from three places: values of type LocaKey, strings in the fields named in KEY_FIELDS,
// and labels that a LocalizedText will translate. Empty keys mean that no text is wanted.
void Inspection::CheckTexts() {
    for (const Ref<Component>& component : AllComponents()) {
        const auto require = [&](std::string_view key) {
            if (!key.empty()) RequireText(Where(*component), key);
        };
        ForEachValue<LocaKey>(*component, [&](std::string_view, const LocaKey& name) { require(name.Key()); });
        ForEachValue<std::string>(*component, [&](std::string_view field, const std::string& value) {
            if (std::ranges::count(KEY_FIELDS, field) > 0) require(value);
        });
        const Ref<Label> label = component.As<Label>();
        // Before the first frame the label's text is still the key. After a translation this would
        // look up finished sentences, so no Step may come between loading and this check.
        if (label && label->GetComponent<LocalizedText>()) require(label->Text());
    }
}

void Inspection::CheckEntry(const DataNode& entry, bool hasBriefing) {
    const std::string where = entry.Where().ToString();
    const std::optional<DataNode> name = entry.Find("missionName");
    // Without a name nothing else can be checked, since the briefing's keys are made from it.
    if (!name) return Report(where, "the entry has no missionName");
    RequireText(where, name->Text());
    // The training area comes without a briefing, so its name is all that is asked for.
    if (!hasBriefing) return;
    if (const std::optional<DataNode> preview = entry.Find("missionPreview")) {
        // The menu loads it only when it shows the tile.
        try {
            // The texture itself is not kept; only a ContentError from loading it is of interest.
            LoadAsset<Texture>(preview->Text());
        } catch (const ContentError& fault) {
            Report(preview->Where().ToString(), "{}", fault.what());
        }
    } else {
        Report(where, "without a missionPreview, the mission has no tile in the menu");
    }
    const std::string title = name->Text();
    for (int line = 1; line <= BRIEFING_LINES; ++line) {
        // The part after the first dot is used: Mission.Harbour gives Campaign.Harbour_P1 to
        // Campaign.Harbour_P5. A name without a dot is used whole, because the failed search plus
        // one wraps to 0.
        RequireSpokenLine(where, fmt::format("Campaign.{}_P{}", title.substr(title.find('.') + 1), line));
    }
}

void Inspection::CheckMission(bool needsIntro) {
    const Ref<Mission> mission = FindFirstOfType<Mission>();
    if (!mission) return Report(subject, "the level holds no mission");
    // From here on, what is logged is blamed on the mission instead of the scene file.
    subject = Where(*mission);
    // A level with an intro needs its text even if it is not on the list; only the lack of an
    // intro depends on that.
    if (FindObject("_CUTSCENE")) {
        RequireText(subject, ClassOf(*mission) + ".Intro");
    } else if (needsIntro) {
        Report(subject, "a mission of the list needs an intro, an object _CUTSCENE, and this level has none");
    }

    // The goals, dialogs and bindings read below are empty or incomplete before these frames.
    for (int i = 0; i < FRAMES_TO_SET_UP; ++i) Step();
    CheckScript(*mission);
    CheckDialogEffects(*mission);
    CheckHashes<Door>("openingHash", "door");
    CheckHashes<Door>("connectionHashes", "door");
    CheckHashes<FlammableObject>("flammableObjectsRef", "fire");
    CheckHashes<SmokeDetector>("smokedetectorRef", "smoke detector");
    CheckKeys();

    // Vehicles come to rest during the intro, and walkers have to go round them.
    while (!Mission::Active() && Time::RealNow() < LONGEST_INTRO) Step();
    // The wait above also ends when the time is up. Walk targets are then left out, as nothing
    // says that the vehicles have come to rest.
    if (!Mission::Active()) return Report(subject, "the mission does not become active");
    CheckWalkTargets(*mission);
}

void Inspection::CheckScript(const Mission& mission) {
    // A goal needs two texts: for the key Rescue they are Goal.Rescue and GoalDesc.Rescue.
    for (const GoalList* goals : {&mission.RequiredGoals(), &mission.OptionalGoals()}) {
        for (const std::string& key : goals->OrderedKeys()) {
            RequireText(subject, "Goal." + key);
            RequireText(subject, "GoalDesc." + key);
        }
    }
    for (const DialogTable::Entry& dialog : mission.Dialogs().Entries()) {
        // Lines of a dialog are spoken, so they need a clip besides the text.
        for (const std::string& line : dialog.lines) RequireSpokenLine(subject, line);
    }
    // Speakers can be read only through the loaded Dialog; without one there are no names to
    // check.
    if (!Dialog::IsLoaded()) return;
    for (const Dialog::Speaker& speaker : Dialog::Instance()->Speakers()) RequireText(subject, speaker.name);
}

void Inspection::CheckDialogEffects(const Mission& mission) {
    for (const Ref<Component>& component : AllComponents()) {
        ForEachValue<ActionEffectDescription>(*component, [&](std::string_view, const ActionEffectDescription& effect) {
            // The effect names its dialog by a string that is looked up in this mission's table.
            // It therefore has to run after the script has filled the table, or good names would
            // be reported.
            if (effect.actionEffect != ActionEffect::PlayDialog || mission.Dialogs().Find(effect.sValue)) return;
            Report(Where(*component), "{} has no dialog '{}'", ClassOf(mission), effect.sValue);
        });
    }
}

// Gathers the hashes of all objects of the type, inactive ones included, and looks for the field
// by its name in components of any class. With 11 and 12 known, a field holding 13 is reported,
// while 0 stands for no reference and is passed over.
template <class T>
void Inspection::CheckHashes(std::string_view field, std::string_view kind) {
    std::set<int> known;
    for (const Ref<T>& one : FindAllOfType<T>(Inactive::Include)) known.insert(one->Hash());
    for (const Ref<Component>& component : AllComponents()) {
        for (const int hash : FieldValues<int>(*component, field)) {
            if (hash != 0 && !known.contains(hash)) Report(Where(*component), "no {} has the hash {}", kind, hash);
        }
    }
}

void Inspection::CheckKeys() {
    // Keys of the same name share one entry, so a lock is in order if any of them names it.
    std::map<std::string, std::vector<Ref<Interaction>>, std::less<>> locksOfKey;
    for (const Ref<Key>& key : FindAllOfType<Key>(Inactive::Include)) {
        std::vector<Ref<Interaction>>& locks = locksOfKey[key->Name()];
        ForEachValue<Link<Interaction>>(
            *key, [&](std::string_view, const Link<Interaction>& lock) { locks.push_back(lock); });
    }
    // A lock that wants a key by its name, though the key does not name the lock, is keyed the old way.
    for (const Ref<Interaction>& lock : FindAllOfType<Interaction>(Inactive::Include)) {
        ForEachValue<InteractionSetup>(*lock, [&](std::string_view, const InteractionSetup& setup) {
            const auto key = locksOfKey.find(setup.itemName);
            // A name that belongs to no Key is some other item and is left alone. If the key
            // Cellar names lock A only, lock B asking for Cellar is reported and A is not.
            if (key == locksOfKey.end() || std::ranges::count(key->second, lock) > 0) return;
            Report(Where(*lock), "wants '{0}' by name; let the Key of '{0}' name this lock", setup.itemName);
        });
    }
}

void Inspection::CheckWalkTargets(Mission& mission) {
    // Not every mission need be a MissionScript; without one, only the targets named in effects
    // are checked.
    const Ref<MissionScript> script = Ref(mission).As<MissionScript>();
    std::vector<Ref<SceneObject>> targets = script ? script->WalkTargets() : std::vector<Ref<SceneObject>>();
    for (const Ref<Component>& component : AllComponents()) {
        ForEachValue<ActionEffectDescription>(*component, [&](std::string_view, const ActionEffectDescription& effect) {
            if (effect.actionEffect == ActionEffect::NPCGoto) targets.push_back(effect.gameObject);
        });
    }

    // Only the script knows who is sent where, so anybody will do.
    std::vector<Vec3> starts;
    // Inactive characters count too, since they may be switched on and sent later.
    for (const Ref<NPC>& npc : FindAllOfType<NPC>(Inactive::Include)) starts.push_back(npc->PositionWS());
    for (const Ref<SceneObject>& target : targets) {
        const auto leadsThere = [&](Vec3 start) {
            return Navigation::FindPath(start, target->GetTransform().Position()).reachesGoal;
        };
        // The order matters: the path search uses the target, so an empty one must be passed over
        // first. One character who gets there is enough; with no characters in the level, each
        // target is reported.
        if (!target || std::ranges::any_of(starts, leadsThere)) continue;
        Report(target->Source().ToString(), "{}: no character can walk to {}", target,
               ToText(target->GetTransform().Position()));
    }
}

/// The scenes of one level.
struct Level {
    // Loaded in this order into one engine. There must be at least one, because the last gives the
    // level its name in reports.
    std::vector<std::string> scenes;
    bool isListed = false;  // in the campaign
};

void CheckLevel(const EngineConfig& config, const Level& level, CheckResult& result) {
    const std::vector<std::string>& scenes = level.scenes;
    Inspection inspection(config, result, scenes.back());
    // Stops at the first refused scene, since checks on a level that is only half there would
    // report faults that merely follow from it.
    if (!std::ranges::all_of(scenes, std::bind_front(&Inspection::Load, &inspection))) return;
    inspection.CheckTexts();
    inspection.CheckMission(level.isListed);
}

/// What there is to load.
struct Catalogue {
    std::vector<Level> levels;
    std::vector<std::string> otherScenes;
};

void ReadMissionList(Inspection& inspection, Catalogue& catalogue) {
    const AssetLoad<MissionSetup> load = Assets::Load<MissionSetup>(std::string(MISSION_LIST));
    const Asset<MissionSetup> setup = load.WaitForCompletion();
    // If the list can't be loaded, that is the one fault noted, and its scenes are still found
    // through the folders.
    if (!setup) return inspection.Add(load.Error());

    // Read a second time as plain nodes, because these know their place in the file for the
    // reports. Entries and missions are matched by their index.
    const DataNode list = DataNode::Load(MISSION_LIST);
    const auto add = [&](const DataNode& entry, const MissionSetup::Mission& mission, bool isCampaign) {
        inspection.CheckEntry(entry, isCampaign);
        // Such an entry must not become a level, for CheckLevel relies on a last scene.
        if (mission.scenes.empty()) return inspection.Report(entry.Where().ToString(), "the entry has no scenes");
        catalogue.levels.push_back({mission.scenes, isCampaign});
    };
    for (std::size_t i = 0; i < setup->missions.size(); ++i)
        add(list.Find("missions")->Items()[i], setup->missions[i], true);
    if (const std::optional<DataNode> entry = list.Find("trainingArea")) add(*entry, setup->trainingArea, false);
}

Catalogue Survey(const EngineConfig& config, CheckResult& result) {
    Inspection inspection(config, result, std::string(MISSION_LIST));
    Catalogue catalogue;
    ReadMissionList(inspection, catalogue);

    for (const std::string_view folder : {"sites", "scenes", "prefabs", "animations"}) {
        for (const std::string& address : Global<Content>().List(folder)) {
            try {
                // Parsed here for its form alone, which also covers prefabs and animations that no
                // scene happens to load.
                if (address.ends_with(".yaml")) DataNode::Load(address);
            } catch (const ContentError& fault) {
                inspection.Add(fault.what());
            }
            const auto usesIt = [&](const Level& level) { return std::ranges::count(level.scenes, address) > 0; };
            // Prefabs and animations are not loaded by themselves, and scenes that a level already
            // has are checked with it. Levels added further down count as well for the files that
            // follow.
            if ((folder != "sites" && folder != "scenes") || std::ranges::any_of(catalogue.levels, usesIt)) continue;
            if (address.starts_with(INCIDENT_FOLDER)) {
                // The file's bare name finds the scenes that go with it: scenes/missions/barn.yaml
                // asks for barn.
                catalogue.levels.push_back({UnlistedMission(std::filesystem::path(address).stem().string()).scenes});
            } else {
                catalogue.otherScenes.push_back(address);
            }
        }
    }
    return catalogue;
}

}  // namespace

CheckResult CheckContent(const EngineConfig& config) {
    CheckResult result;
    const Catalogue catalogue = Survey(config, result);
    for (const std::string& address : catalogue.otherScenes) {
        Inspection inspection(config, result, address);
        // These scenes hold no mission to wait for, so no frame runs after loading and only their
        // texts are checked.
        if (inspection.Load(address)) inspection.CheckTexts();
    }
    for (const Level& level : catalogue.levels) CheckLevel(config, level, result);
    return result;
}

CheckResult CheckLevel(const EngineConfig& config, const std::vector<std::string>& scenes, bool isListed) {
    CheckResult result;
    // Picks the function above by its arguments and gives it a fresh result, so only this level's
    // faults and counts are returned. The scenes must not be empty.
    CheckLevel(config, {scenes, isListed}, result);
    return result;
}

}  // namespace com::brantov::vorlune::playtest
