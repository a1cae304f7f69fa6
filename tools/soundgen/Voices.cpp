/*
 * Turns the cast file, the parts' own voices.yaml files and the joined tables into a job for each
 * spoken line in each language that has a synthesizer. The rules are gathered first, since a
 * line's speaker is the first rule that matches its key; then each line gets its words cleaned,
 * its effects joined and a recipe text. Nothing is spoken until a job runs on a workbench, where
 * the synthesizer's raw speech is filtered, trimmed, levelled and encoded. The jobs carry copies
 * of what they need, so they outlive the cast.
 */
#include "Voices.h"

#include <algorithm>
#include <map>
#include <regex>

#include <fmt/format.h>
#include <fnmatch.h>

#include "Fields.h"

namespace soundgen {

namespace {

constexpr int VOICE_RATE = 16000;
constexpr int QUALITY = 2;
constexpr float LEVEL = -14;
constexpr float PAUSE_AFTER_LINE = 0.35f;  // a subtitle goes when its clip ends
constexpr float WORDLESS_SECONDS = 1;

/// How one role speaks one language.
struct Voice {
    std::string synthesizer;  // "flite" or "espeak-ng"
    std::string name;
    std::string effects;
};

using Patterns = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Shell patterns, not regular expressions: Harbor.* takes Harbor.AB_1 but not HarborRadio.AB_1.
// With no flags set, a star takes dots and slashes too.
bool Matches(const std::string& pattern, const std::string& key) {
    return fnmatch(pattern.c_str(), key.c_str(), 0) == 0;
}

bool MatchesAny(const Patterns& patterns, const std::string& key) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return Matches(pattern, key); });
}

/// The voice's name first, then sox effects.
Voice ReadVoice(const YAML::Node& node, const std::string& synthesizer, const std::string& known) {
    const auto text = node.as<std::string>();
    // "slt pitch 100" splits into the name "slt" and the effects " pitch 100". Without a space,
    // find gives npos, which min cuts down to the length, so the whole text is the name and no
    // effects are left.
    const std::size_t space = std::min(text.find(' '), text.size());
    Voice voice{synthesizer, text.substr(0, space), text.substr(space)};
    // flite would fall back to its default voice without a word.
    if (synthesizer == "flite" && !std::ranges::count(SplitWords(known), voice.name)) {
        throw YAML::Exception(node.Mark(), "flite has no voice '" + voice.name + "'");
    }
    return voice;
}

std::filesystem::path Speak(const Voice& voice, const std::string& words, const Workbench& bench) {
    Sound sound{VOICE_RATE, 1, std::vector<float>(static_cast<std::size_t>(WORDLESS_SECONDS * VOICE_RATE))};
    // Text without a letter or digit, such as "...", keeps the second of silence made above. The
    // unsigned char matters, as isalnum is undefined for most negative values.
    if (std::ranges::any_of(words, [](unsigned char letter) { return std::isalnum(letter); })) {
        const std::filesystem::path raw = bench.Path("raw.wav");
        // Otherwise a tool that ends well but writes nothing would leave the line before to be
        // read as this one.
        std::filesystem::remove(raw);
        if (voice.synthesizer == "flite") {
            bench.Run({"flite", "-voice", voice.name, "-t", words, "-o", raw});
        } else {
            // The -- keeps words that begin with a dash from being taken for options.
            bench.Run({voice.synthesizer, "-v", voice.name, "-b", "1", "-w", raw, "--", words});
        }
        sound = bench.Process(Sound::Read(raw), fmt::format("{} rate {}", voice.effects, VOICE_RATE));
        if (sound.Peak() == 0) throw std::runtime_error("Nothing was said of: " + words);
        sound.Trim();
        sound.Level(LEVEL);
        // Comes after Trim, so that trimming can't take the pause away again. At 16000 samples a
        // second it adds 5600.
        sound.samples.resize(sound.samples.size() + static_cast<std::size_t>(PAUSE_AFTER_LINE * VOICE_RATE));
    }
    return bench.Encode(sound, QUALITY);
}

class Cast {
public:
    // The order counts: the synthesizers give the languages that each role is read for, and the
    // roles must be in voices before RoleOf can check the casting against them.
    explicit Cast(const YAML::Node& root) {
        Fields fields(root);
        fields.Read("spoken", spoken);
        fields.Read("silent", silent);
        fields.Read("effects", effects);
        fields.Read("radio", radio);
        fields.Read("radioEffects", radioEffects);
        fields.Read("synthesizers", synthesizers);
        const std::string fliteVoices = Workbench().Run({"flite", "-lv"});
        for (const auto& role : fields["roles"]) {
            Fields languages(role.second);
            for (const auto& [language, synthesizer] : synthesizers) {
                voices[role.first.Scalar()][language] = ReadVoice(languages[language], synthesizer, fliteVoices);
            }
            languages.RefuseOthers();
        }
        for (const auto& rule : fields["casting"]) casting.emplace_back(rule.first.Scalar(), RoleOf(rule.second));
        for (const auto& language : fields["readAs"]) {
            for (const auto& rule : language.second) {
                readAs[language.first.Scalar()].emplace_back(std::regex(rule.first.Scalar()), rule.second.Scalar());
            }
        }
        fields.RefuseOthers();
    }

    /// A part of the texts speaks its own category, and may cast its own speakers ahead of the shared rules.
    void AddPart(const std::filesystem::path& part) {
        const std::string name = part.filename().string();
        spoken.push_back(name + ".*");
        const std::filesystem::path file = part / "voices.yaml";
        if (!std::filesystem::exists(file)) return;
        try {
            Fields fields(YAML::LoadFile(file));
            Pairs own;
            if (const YAML::Node caller = fields["caller"]) {
                // For a part named Harbor this takes Campaign.Harbor_P2 and Campaign.Harbor_P4, as
                // the brackets stand for one of the two digits.
                own.emplace_back(fmt::format("Campaign.{}_P[24]", name), RoleOf(caller));
            }
            for (const auto& speaker : fields["speakers"]) {
                const std::string& code = speaker.first.Scalar();
                if (code.size() != 2) throw YAML::Exception(speaker.first.Mark(), "a speaker code has two letters");
                // One speaker makes two rules: AB in the part Harbor gets Harbor.AB_* and
                // HarborRadio.AB_*.
                for (const std::string_view category : {"", "Radio"}) {
                    own.emplace_back(fmt::format("{}{}.{}_*", name, category, code), RoleOf(speaker.second));
                }
            }
            fields.RefuseOthers();
            // A part's rules go behind those of earlier parts but ahead of the shared ones. If the
            // first part has 3 rules and the second 2, partRules goes from 0 to 3 to 5, and the
            // shared rules then start at 5.
            casting.insert(casting.begin() + static_cast<std::ptrdiff_t>(partRules), own.begin(), own.end());
            partRules += own.size();
        } catch (const YAML::Exception& fault) {
            // Caught here so that the message names the part's file. Further out, the line number
            // would be put down to the cast file.
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), fault.mark.line + 1, fault.msg));
        }
    }

    void AddLines(const std::vector<Table>& tables, std::vector<Job>& jobs) {
        for (const auto& [language, synthesizer] : synthesizers) {
            const auto table = std::ranges::find(tables, language, &Table::code);
            if (table == tables.end()) throw std::runtime_error("No part of the texts is in " + language);
            std::map<std::string, std::string> lines;
            for (const auto& [key, text] : table->lines) {
                // Silent wins over spoken. The map also sorts the lines by key, whatever their
                // order in the table.
                if (MatchesAny(spoken, key) && !MatchesAny(silent, key)) lines.emplace(key, text);
            }
            for (const auto& [key, text] : lines) jobs.push_back(MakeJob(language, key, text));
        }
    }

private:
    std::string RoleOf(const YAML::Node& node) const {
        if (!voices.contains(node.Scalar())) throw YAML::Exception(node.Mark(), "unknown role");
        return node.Scalar();
    }

    Job MakeJob(const std::string& language, const std::string& key, const std::string& text) {
        const auto rule = std::ranges::find_if(casting, [&](const auto& pair) { return Matches(pair.first, key); });
        if (rule == casting.end()) throw std::runtime_error("Nobody is cast for " + key);
        // A copy, as the effects grow for this line alone. The lookup finds a voice because RoleOf
        // let only known roles into the casting, and each role has every language of the
        // synthesizers.
        Voice voice = voices[rule->second][language];
        voice.effects += fmt::format(" {} {}", effects, MatchesAny(radio, key) ? radioEffects : "");

        // Tags, braces with their content, a written-out \n and runs of white space each become a
        // space, so that the words beside them don't join: "Go{0}now" is read as "Go now".
        static const std::regex markup(R"(<[^>]*>|\{[^}]*\}|\\n|\s+)");
        std::string words = std::regex_replace(text, markup, " ");
        // Each rule works on what the one before it left, in the order of the file.
        for (const auto& [pattern, sound] : readAs[language]) words = std::regex_replace(words, pattern, sound);
        // The second value is the recipe, whose hash decides whether a clip is out of date, so
        // whatever differs between lines and shapes the sound must be in it.
        return {fmt::format("Assets/Voice/{0}/{1}_{0}.ogg", language, key),
                fmt::format("{}\n{}\n{}\n{}", voice.synthesizer, voice.name, voice.effects, words),
                [voice, words](const Workbench& bench) { return Speak(voice, words, bench); }};
    }

    Patterns spoken;
    Patterns silent;
    std::string effects;
    Patterns radio;
    std::string radioEffects;
    std::map<std::string, std::string> synthesizers;             // by language
    std::map<std::string, std::map<std::string, Voice>> voices;  // by role and language
    Pairs casting;
    std::size_t partRules = 0;  // at the front of the casting
    std::map<std::string, std::vector<std::pair<std::regex, std::string>>> readAs;
};

}  // namespace

std::vector<Job> ReadVoices(const std::filesystem::path& castFile, const std::filesystem::path& texts,
                            const std::vector<Table>& tables) {
    Cast cast(YAML::LoadFile(castFile));
    for (const std::filesystem::path& part : TextParts(texts)) cast.AddPart(part);
    std::vector<Job> jobs;
    cast.AddLines(tables, jobs);
    return jobs;
}

}  // namespace soundgen
