/*
 * Turns a YAML file of sound recipes into jobs, in two stages. The whole file is read and checked
 * at once, from the top down, so a fault in it throws before there are any jobs to run. Sound is
 * made later, when a job calls Render: its layers are played and mixed one by one, then effects,
 * folding or trimming, and levelling follow. One Dice, seeded from the job's name, serves all
 * layers, so the order of its rolls is part of how it sounds.
 */
#include "Recipes.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "Fields.h"
#include "Synth.h"

namespace soundgen {

namespace {

// In the order of the Wave enum, because ReadTimbre casts an index into this list straight to a
// Wave.
constexpr std::string_view WAVE_NAMES[] = {"Noise", "Pink", "Brown", "Sine", "Triangle", "Saw", "Square"};
constexpr float ECHO_SECONDS = 4;  // room for the effects to ring out
constexpr float VARIANT_SPREAD = 0.06f;
constexpr int QUALITY = 4;

struct Layer {
    Timbre timbre;
    float gain = 0;
    float pan = 0;
    // In octaves either way: at 1, a note's pitch and filters move by a random factor between a
    // half and two.
    float vary = 0;
    std::vector<Note> notes;
    float scatter = 0;  // repeats the first note at random times, this often a second
};

struct Recipe {
    float seconds = 0;
    float tempo = 60;
    bool loop = false;
    bool stereo = false;
    float level = -18;
    int variants = 0;
    std::string effects;
    std::vector<Layer> layers;
};

// Keys that are missing leave the timbre alone, so ReadLayer can call this first for the
// instrument and then for the layer's own changes.
void ReadTimbre(Fields& fields, Timbre& timbre) {
    if (const YAML::Node wave = fields["wave"]) {
        const auto* found = std::ranges::find(WAVE_NAMES, wave.Scalar());
        if (found == std::end(WAVE_NAMES)) throw YAML::Exception(wave.Mark(), "unknown wave");
        timbre.wave = static_cast<Wave>(found - WAVE_NAMES);
    }
    fields.Read("pitch", timbre.pitch);
    fields.Read("partials", timbre.partials);
    fields.Read("detune", timbre.detune);
    fields.Read("vibrato", timbre.vibrato);
    fields.Read("jitter", timbre.jitter);
    fields.Read("breath", timbre.breath);
    fields.Read("lowpass", timbre.lowpass);
    fields.Read("highpass", timbre.highpass);
    fields.Read("formants", timbre.bands);
    // Must follow the formants, which replace the whole list, while this appends to it. A layer's
    // band therefore comes on top of its instrument's.
    if (fields["band"]) fields.Read("band", timbre.bands.emplace_back());
    fields.Read("q", timbre.q);
    fields.Read("attack", timbre.attack);
    fields.Read("decay", timbre.decay);
    fields.Read("release", timbre.release);
    fields.Read("swell", timbre.swell);
    fields.Read("tremolo", timbre.tremolo);
    fields.Read("flutter", timbre.flutter);
}

/// "F#4" in hertz; "x" is a hit and "o" a soft one, at the timbre's own pitch.
Note ReadNote(const std::string& name, const YAML::Node& source) {
    if (name == "x" || name == "o") return {.gain = name == "x" ? 1 : 0.45f};
    static const std::regex pattern("([A-G])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, pattern)) throw YAML::Exception(source.Mark(), "unknown note '" + name + "'");
    // A letter's place in this string is its distance from C in semitones: E is 4, F 5, B 11. F#4
    // makes 5 + 1 + 12 * 4 = 54, three below A4, or about 370 Hz.
    const auto letter = static_cast<int>(std::string_view("C D EF G A B").find(parts.str(1)));
    const int semitones = letter + (parts[2] == "#") - (parts[2] == "b") + 12 * std::stoi(parts[3]);
    constexpr int A4 = 57;
    return {.pitch = 440 * std::exp2(static_cast<float>(semitones - A4) / 12)};
}

/// One word a step: a note or a chord joined by "+", "-" to hold it, "." to rest. "|" is for the eye.
std::vector<Note> ReadScore(const YAML::Node& score, float stepSeconds, float seconds, bool repeats) {
    std::vector<std::string> words = SplitWords(score.as<std::string>());
    std::erase(words, "|");
    // A looping score is repeated to fill the loop: with steps of half a second, 8 words fill 8
    // seconds in two passes, while 6 don't go into the 16 steps. Without a loop, only an empty
    // score is refused.
    const auto steps = repeats ? static_cast<std::size_t>(std::lround(seconds / stepSeconds)) : words.size();
    if (words.empty() || steps % words.size() != 0) {
        throw YAML::Exception(score.Mark(), fmt::format("{} steps don't go into the loop's {}", words.size(), steps));
    }

    std::vector<Note> notes;
    std::size_t held = 0;  // the first of the notes that are still sounding
    for (std::size_t step = 0; step < steps; ++step) {
        const std::string& word = words[step % words.size()];
        // Anything but "-" ends what sounded before, even a rest, which moves the mark without
        // adding a note. With steps of half a second, "A4+C5 - ." gives two notes of one second
        // each.
        if (word != "-") held = notes.size();
        std::istringstream chord(word == "-" || word == "." ? "" : word);
        for (std::string name; std::getline(chord, name, '+');) {
            notes.emplace_back(ReadNote(name, score)).time = static_cast<float>(step) * stepSeconds;
        }
        for (std::size_t i = held; i < notes.size(); ++i) notes[i].seconds += stepSeconds;
    }
    return notes;
}

std::vector<Note> ReadNotes(Fields& fields, const Recipe& recipe, const Timbre& timbre) {
    std::vector<float> times{0};
    // Long enough for a decaying sound to fall by 60 dB. Without a decay this is 0, which means
    // further down to fill the rest of the recipe.
    float seconds = timbre.decay * 1.5f;
    float step = 1;
    fields.Read("time", times);
    fields.Read("seconds", seconds);
    fields.Read("step", step);
    if (const YAML::Node score = fields["notes"]) {
        std::vector<Note> notes = ReadScore(score, step * 60 / recipe.tempo, recipe.seconds, recipe.loop);
        for (Note& note : notes) note.time += times.at(0);
        return notes;
    }

    std::vector<Note> notes;
    for (const float time : times) {
        const bool fills = seconds <= 0;
        notes.push_back(
            {.time = time, .seconds = fills ? recipe.seconds - time : seconds, .isDrone = fills && recipe.loop});
    }
    return notes;
}

Layer ReadLayer(const YAML::Node& node, const Recipe& recipe, const YAML::Node& instruments) {
    Layer layer;
    Fields fields(node);
    if (const YAML::Node name = fields["play"]) {
        if (!instruments || !instruments[name.Scalar()]) throw YAML::Exception(name.Mark(), "unknown instrument");
        Fields instrument(instruments[name.Scalar()]);
        ReadTimbre(instrument, layer.timbre);
        instrument.RefuseOthers();
    }
    ReadTimbre(fields, layer.timbre);
    fields.Read("gain", layer.gain);
    fields.Read("pan", layer.pan);
    fields.Read("vary", layer.vary);
    fields.Read("scatter", layer.scatter);
    // Comes after the timbre, whose decay sets the default length of a note.
    layer.notes = ReadNotes(fields, recipe, layer.timbre);
    fields.RefuseOthers();

    const Timbre& timbre = layer.timbre;
    const auto isUnplayable = [](const Note& note) { return note.time < 0 || !(note.seconds > 0); };
    // The synthesizer relies on these checks: it divides by attack, release and note length, turns
    // the start time into an index, and reads pitch, swell and bands without asking whether they
    // are empty. An empty lowpass or highpass is fine and turns that filter off.
    if (layer.notes.empty() || std::ranges::any_of(layer.notes, isUnplayable) || timbre.attack <= 0 ||
        timbre.release <= 0 || timbre.pitch.empty() || timbre.swell.empty() ||
        std::ranges::any_of(timbre.bands, &Sweep::empty)) {
        throw YAML::Exception(node.Mark(), "a layer needs notes that take time, and no empty lists");
    }
    return layer;
}

// The order matters: beats need the tempo, and the layers need the tempo, the length and whether
// it loops.
Recipe ReadRecipe(const YAML::Node& node, const YAML::Node& instruments) {
    Recipe recipe;
    Fields fields(node);
    fields.Read("seconds", recipe.seconds);
    fields.Read("tempo", recipe.tempo);
    if (const YAML::Node beats = fields["beats"]) recipe.seconds = beats.as<float>() * 60 / recipe.tempo;
    fields.Read("loop", recipe.loop);
    fields.Read("stereo", recipe.stereo);
    fields.Read("level", recipe.level);
    fields.Read("variants", recipe.variants);
    fields.Read("effects", recipe.effects);
    if (recipe.loop && recipe.seconds <= 0) throw YAML::Exception(node.Mark(), "a loop needs seconds or beats");
    for (const YAML::Node& layer : fields["layers"]) recipe.layers.push_back(ReadLayer(layer, recipe, instruments));
    fields.RefuseOthers();
    if (recipe.layers.empty()) throw YAML::Exception(node.Mark(), "a recipe needs layers");
    return recipe;
}

// Spreads copies of the first note between its own start and the recipe's end: 3 a second over 10
// seconds makes 30, and there is at least one. A roll of 0.25 gives -9 dB, a roll of 1 gives -18
// dB.
std::vector<Note> Scatter(const Layer& layer, const Recipe& recipe, Dice& dice) {
    const Note& model = layer.notes.front();
    const float span = recipe.seconds - model.time;
    std::vector<Note> notes(std::max(std::lround(layer.scatter * span), 1L), model);
    for (Note& note : notes) {
        const float when = std::abs(dice.Roll());
        note.time += when * span;
        // Few are loud, and in a sound that ends they thin out.
        note.gain = FromDecibels(-18 * std::sqrt(std::abs(dice.Roll()))) * (recipe.loop ? 1 : 1 - when);
    }
    return notes;
}

/// Each layer is first brought to one loudness, so that its `gain` says how it stands to the others.
void MixLayer(const Layer& layer, const Recipe& recipe, float shift, Dice& dice, Sound& mix) {
    Sound track{.rate = SAMPLE_RATE};
    for (Note note : layer.scatter > 0 ? Scatter(layer, recipe, dice) : layer.notes) {
        note.color = shift * std::exp2(layer.vary * dice.Roll());
        note.pitch *= note.color;
        Play(layer.timbre, note, dice, track.samples);
    }
    // A silent track has a loudness of 0, which turns its samples into NaN; Render looks for that
    // once all layers are mixed.
    const float gain = FromDecibels(layer.gain) / track.Loudness();
    mix.samples.resize(std::max(mix.samples.size(), track.samples.size() * mix.channels));
    for (int channel = 0; channel < mix.channels; ++channel) {
        // Keeps the power of a stereo pair constant: pan 0 gives 1 and 1, pan 1 gives 0 and 1.41.
        const float side = gain * std::sqrt(1 + (channel == 0 ? -layer.pan : layer.pan));
        for (std::size_t i = 0; i < track.samples.size(); ++i)
            mix.samples[i * mix.channels + channel] += track.samples[i] * side;
    }
}

std::filesystem::path Render(const Recipe& recipe, std::uint64_t seed, float shift, const Workbench& bench) {
    Dice dice(seed);
    Sound mix{SAMPLE_RATE, recipe.stereo ? 2 : 1};
    for (const Layer& layer : recipe.layers) MixLayer(layer, recipe, shift, dice, mix);
    if (!std::ranges::all_of(mix.samples, [](float sample) { return std::isfinite(sample); })) {
        throw std::runtime_error("A layer makes no sound");
    }
    if (!recipe.effects.empty()) mix = bench.Process(mix, fmt::format("pad 0 {} {}", ECHO_SECONDS, recipe.effects));
    // Folding comes after the effects, so that their echoes wrap round into the start as well.
    // Trimming would change a loop's length.
    if (recipe.loop) {
        mix.Fold(std::lround(recipe.seconds * SAMPLE_RATE));
    } else {
        mix.Trim();
    }
    mix.Level(recipe.level);
    return bench.Encode(mix, QUALITY);
}

}  // namespace

std::vector<Job> ReadRecipes(const std::filesystem::path& file) {
    const YAML::Node root = YAML::LoadFile(file);
    const YAML::Node instruments = root["instruments"];
    // Goes into the recipe of each job, so a change to one instrument remakes all sounds of the
    // file.
    const std::string shared = instruments ? YAML::Dump(instruments) : "";
    std::vector<Job> jobs;
    for (const auto& entry : root) {
        if (entry.first.Scalar() == "instruments") continue;
        const Recipe recipe = ReadRecipe(entry.second, instruments);
        // With 0 variants there is one pass under the plain name; with 3 the names end in _1, _2
        // and _3.
        for (int variant = std::min(recipe.variants, 1); variant <= recipe.variants; ++variant) {
            const std::string name = entry.first.Scalar() + (variant > 0 ? fmt::format("_{}", variant) : "");
            // Centred on 0: three variants get -1, 0 and 1, and so shifts of 0.94, 1 and 1.06.
            const float place =
                variant > 0 ? static_cast<float>(variant) - static_cast<float>(recipe.variants + 1) / 2 : 0;
            jobs.push_back(
                {"sounds/" + name + ".ogg", name + YAML::Dump(entry.second) + shared, [=](const Workbench& bench) {
                     return Render(recipe, Hash(name), 1 + VARIANT_SPREAD * place, bench);
                 }});
        }
    }
    return jobs;
}

}  // namespace soundgen
