/*
 * Turns written clip data into AnimationClip objects, and sets of named clips into ClipSet.
 * ClipReader does the work in its constructor: it takes over the tracks of a base clip, reads its
 * own tracks and events, settles length and looping, and last makes the copied tracks.
 * ClipSet::Resolve calls back into that reader for clips written in place, and goes through
 * LoadClipFile for those in files, so `extends` can nest. Bad input is refused at the node where
 * it stands.
 */
#include "engine/animation/AnimationClip.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Global.h"

namespace engine {

namespace {

constexpr std::string_view TRANSFORM_PROPERTIES[] = {"at", "move", "rotate", "turn", "scale", "active"};

/// A clip as a file writes it.
struct ClipData {
    static void Describe(Schema<ClipData>& schema) {
        schema.Field("extends", &ClipData::base);
        schema.Field("length", &ClipData::length);
        schema.Field("loop", &ClipData::loop);
        schema.Field("ease", &ClipData::ease);
        schema.Field("tracks", &ClipData::tracks);
        schema.Field("events", &ClipData::events);
    }

    DataNode base;
    // Optional, because a length left out is derived from the keys, and percent times are refused
    // without a stated one.
    std::optional<float> length;
    std::optional<bool> loop;
    Ease ease = Ease::Smooth;
    DataNode tracks;
    DataNode events;
};

// Only the first character counts, so "0.4 Out" and "50%" pass as times and are checked fully in
// ReadKey.
bool IsTime(std::string_view key) {
    return !key.empty() && (std::isdigit(static_cast<unsigned char>(key[0])) || key[0] == '.' || key[0] == '$');
}

class ClipReader {
public:
    ClipReader(const DataNode& node, const ReadContext& context, const ClipSet& siblings)
        : data(ReadValue<ClipData>(node, context)) {
        if (data.length && *data.length < 0) node.Refuse("A clip's length can't be negative");
        if (!data.base.IsNull()) base = siblings.Resolve(data.base, context);
        if (base) clip.tracks = base->tracks;
        // Tracks before this index come from the base and keep their own period in SettleTiming.
        inherited = clip.tracks.size();

        // The order matters: tracks and events both raise `lastTime`, which SettleTiming may use
        // as the length, and copies take over the periods set there. Copying last also lets an
        // object copy one that is written further down.
        for (const DataNode::Entry& entry : data.tracks.Entries()) ReadObject(entry);
        for (const DataNode::Entry& entry : data.events.Entries()) ReadEvents(entry, context);
        SettleTiming();
        for (const DataNode::Entry& entry : copies) CopyTracks(entry);
    }

    AnimationClip clip;

private:
    static Track NewTrack(const DataNode::Entry& object, std::string property) {
        const bool isOptional = object.key.ends_with('?');
        // The bool counts as 0 or 1, so "Hat?" becomes the path "Hat" and "Hat" stays whole.
        return {.path = object.key.substr(0, object.key.size() - isOptional),
                .property = std::move(property),
                .isOptional = isOptional,
                .source = object.keyNode};
    }

    void ReadObject(const DataNode::Entry& object) {
        if (!object.value.IsMap()) return ReadTrack(NewTrack(object, "turn"), object.value, data.ease);
        const std::vector<DataNode::Entry> entries = object.value.Entries();
        if (object.value.Find("like") || object.value.Find("mirror")) return copies.push_back(object);
        // One key that looks like a time makes the whole map a list of "turn" keys; otherwise its
        // keys are property names.
        if (std::ranges::any_of(entries, IsTime, &DataNode::Entry::key)) {
            return ReadTrack(NewTrack(object, "turn"), object.value, data.ease);
        }

        const Ease ease = EaseOf(object.value, data.ease);
        for (const DataNode::Entry& entry : entries) {
            if (entry.key == "ease") continue;
            // A name with a dot is let through as Class.field without a check here.
            if (entry.key.find('.') == std::string::npos && !std::ranges::count(TRANSFORM_PROPERTIES, entry.key)) {
                entry.keyNode.Refuse(fmt::format("Can't key '{}'; there are {} and Class.field", entry.key,
                                                 fmt::join(TRANSFORM_PROPERTIES, ", ")));
            }
            ReadTrack(NewTrack(object, entry.key), entry.value, ease);
        }
    }

    static Ease EaseOf(const DataNode& map, Ease fallback) {
        const std::optional<DataNode> stated = map.Find("ease");
        return stated ? ReadValue<Ease>(*stated) : fallback;
    }

    // The nearest ease wins: one after the key's time, then the track's own, then the object's,
    // then the clip's. A value that is not a map becomes a single key at time 0 and leaves
    // `lastTime` alone, so a clip of such values alone gets length 0 unless one is stated.
    void ReadTrack(Track track, const DataNode& keys, Ease ease) {
        if (keys.IsMap()) {
            ease = EaseOf(keys, ease);
            for (const DataNode::Entry& entry : keys.Entries()) {
                if (entry.key == "ease") continue;
                const Track::Key key = ReadKey(entry, ease);
                if (!track.keys.empty() && key.time <= track.keys.back().time)
                    entry.keyNode.Refuse("Key times must rise");
                track.keys.push_back(key);
            }
            if (track.keys.empty()) keys.Refuse("A track needs a key");
        } else {
            track.keys.push_back({.value = keys});
        }
        clip.tracks.push_back(std::move(track));
    }

    /// "0.4", "50%" or "0.4 Out".
    Track::Key ReadKey(const DataNode::Entry& entry, Ease ease) {
        Track::Key key{.value = entry.value, .ease = ease};
        std::string_view text = entry.key;
        const std::size_t space = text.rfind(' ');
        // Without a space, `space + 1` wraps to 0 and the whole text is looked up, so the npos
        // test is needed to keep a bare ease name from counting as a suffix. For "0.4 Out" the
        // ease becomes Out and "0.4" remains.
        if (const auto named = EnumFromName<Ease>(text.substr(space + 1)); named && space != std::string_view::npos) {
            key.ease = *named;
            text = text.substr(0, space);
        }
        const bool isShare = text.ends_with('%');
        if (isShare) text.remove_suffix(1);

        // If no suffix was cut off, the node reads its own number; otherwise the rest must parse
        // to its last character.
        if (text.size() == entry.key.size()) {
            key.time = entry.keyNode.Float();
        } else if (std::from_chars(text.begin(), text.end(), key.time).ptr != text.end()) {
            entry.keyNode.Refuse(fmt::format("'{}' is no time", entry.key));
        }
        if (isShare && !data.length) entry.keyNode.Refuse("A time in percent needs the clip's length");
        // With a length of 2, "50%" gives 50 / 100 * 2 = 1 second.
        if (isShare) key.time = key.time / 100 * *data.length;
        // Written as a negation so that NaN is refused too. Without a stated length, the key's
        // time is its own upper bound and passes.
        if (!(key.time >= 0) || key.time > data.length.value_or(key.time)) {
            entry.keyNode.Refuse(fmt::format("The time '{}' lies outside the clip", entry.key));
        }
        lastTime = std::max(lastTime, key.time);
        return key;
    }

    void ReadEvents(const DataNode::Entry& entry, const ReadContext& context) {
        const float time = ReadKey(entry, data.ease).time;
        for (BoundMethod& method : ReadValue<BoundMethods>(entry.value, context)) {
            AddEvent({time, std::move(method)});
        }
    }

    void AddEvent(const AnimationClip::TimedCall& event) {
        // The upper bound keeps events of equal time in the order they were added, so those taken
        // from a base come after the clip's own.
        clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &AnimationClip::TimedCall::time),
                           event);
    }

    // A clip that ends up with length 0 takes length, events and, unless it states its own,
    // looping from its base. Extending a looping 2 second clip with only fixed values thus gives a
    // looping 2 second clip. As soon as the new clip has a length, the base's events are not taken
    // over.
    void SettleTiming() {
        clip.length = data.length.value_or(lastTime);
        const bool keepsBaseTiming = base && clip.length == 0;
        clip.loop = data.loop.value_or(keepsBaseTiming && base->loop);
        if (keepsBaseTiming) {
            clip.length = base->length;
            for (const AnimationClip::TimedCall& event : base->events) AddEvent(event);
        }
        for (std::size_t i = inherited; i < clip.tracks.size(); ++i)
            clip.tracks[i].period = clip.loop ? clip.length : 0;
    }

    /// `{mirror: LeftThigh, shift: 0.5}` or `{like: ...}`.
    void CopyTracks(const DataNode::Entry& object) {
        std::string original;
        bool isMirrored = false;
        float shift = 0;
        for (const DataNode::Entry& entry : object.value.Entries()) {
            if (entry.key == "shift") {
                shift = entry.value.Float();
            } else if (entry.key == "like" || entry.key == "mirror") {
                original = entry.value.Text();
                isMirrored = entry.key == "mirror";
            } else {
                entry.keyNode.Refuse("Only 'shift' goes with 'like' or 'mirror'");
            }
        }

        // The count is fixed first, so the tracks appended here are not copied again in the same
        // pass. A later copy does see them, and can therefore copy a copy.
        const std::size_t count = clip.tracks.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Track& from = clip.tracks[i];
            if (from.path != original) continue;
            // Path, optional mark and source come from the copying object; the keys and timing
            // come from the original.
            Track copy = NewTrack(object, from.property);
            copy.keys = from.keys;
            copy.period = from.period;
            // The shift is a share of the period: 0.5 of a 1.2 second loop adds a lead of 0.6
            // seconds. A track that does not loop has period 0 and gains none.
            copy.lead = from.lead + shift * from.period;
            // Mirroring a mirrored track gives a plain one again.
            copy.isMirrored = from.isMirrored != isMirrored;
            clip.tracks.push_back(std::move(copy));
        }
        if (clip.tracks.size() == count) object.keyNode.Refuse(fmt::format("The clip has no track for '{}'", original));
    }

    ClipData data;
    Asset<const AnimationClip> base;
    std::size_t inherited = 0;
    std::vector<DataNode::Entry> copies;
    float lastTime = 0;
};

/// The clip files being read, innermost last, so that one which extends itself is refused.
struct OpenClipFiles {
    std::vector<std::string> addresses;
};

// The address stays on the list while LoadAsset runs, because reading that file can lead back here
// through its own `extends`. It is taken off on success and on a ContentError alike, or a later,
// proper use of the file would look like a circle. The error is raised anew at the node that named
// the file.
Asset<const AnimationClip> LoadClipFile(const DataNode& node) {
    std::vector<std::string>& open = Global<OpenClipFiles>().addresses;
    const std::string address = node.Text();
    if (std::ranges::count(open, address)) node.Refuse(fmt::format("The clip '{}' extends itself", address));
    open.push_back(address);
    try {
        Asset<const AnimationClip> clip = LoadAsset<const AnimationClip>(address);
        open.pop_back();
        return clip;
    } catch (const ContentError& fault) {
        open.pop_back();
        node.Refuse(fault.what());
    }
}

}  // namespace

AnimationClip AnimationClip::FromData(const DataNode& node, const ReadContext& context) {
    // With no siblings, `extends` can mean a file or a clip written in place, but no name.
    return Read(node, context, ClipSet());
}

AnimationClip AnimationClip::Read(const DataNode& node, const ReadContext& context, const ClipSet& siblings) {
    return ClipReader(node, context, siblings).clip;
}

ClipSet ClipSet::FromData(const DataNode& node, const ReadContext& context) {
    ClipSet set;
    // Entries are resolved while the set fills up, so a clip can refer only to those above it, and
    // circles by name can't arise.
    for (const DataNode::Entry& entry : node.Entries())
        set.entries.push_back({entry.key, set.Resolve(entry.value, context)});
    return set;
}

// Of entries with the same name, the first is found.
int ClipSet::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

Asset<const AnimationClip> ClipSet::Resolve(const DataNode& node, const ReadContext& context) const {
    if (!node.IsScalar()) return std::make_shared<AnimationClip>(AnimationClip::Read(node, context, *this));
    const std::string name = node.Text();
    if (name.ends_with(".yaml")) return LoadClipFile(node);
    const int index = IndexOf(name);
    if (index < 0) node.Refuse(fmt::format("No clip named '{}' stands before this one", name));
    // The same shared clip is handed out, not a copy; AnimatorController's AddClip relies on that
    // to recognise a clip used twice.
    return entries[index].clip;
}

}  // namespace engine
