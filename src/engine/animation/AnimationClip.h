#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/scene/BoundMethod.h"

namespace engine {

class ClipSet;

/// The keys of one property of one object. Values stay as written until a Rig knows the property's type.
struct Track {
    struct Key {
        float time = 0;
        DataNode value;
        Ease ease = Ease::Smooth;
    };

    std::string path;      ///< of the object, seen from whoever plays the clip
    std::string property;  ///< "at", "move", "rotate", "turn", "scale", "active" or "Class.field"
    std::vector<Key> keys;
    float period = 0;  ///< 0 unless it loops; a track taken over from a base clip keeps that clip's period
    float lead = 0;
    bool isMirrored = false;
    bool isOptional = false;
    DataNode source;
};

/// Keyed properties and timed calls, shared by all who play them. docs/animation.md gives the format.
struct AnimationClip {
    struct TimedCall {
        float time = 0;
        BoundMethod method;
    };

    static void Describe(Schema<AnimationClip>&) {}
    static AnimationClip FromData(const DataNode& node, const ReadContext& context);
    /// `extends` may name one of `siblings`.
    static AnimationClip Read(const DataNode& node, const ReadContext& context, const ClipSet& siblings);

    float length = 0;  ///< seconds; 0 for a pose
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<TimedCall> events;  ///< in order of time
};

/// Clips by name, in file order.
class ClipSet {
public:
    struct Entry {
        std::string name;
        Asset<const AnimationClip> clip;
    };

    static ClipSet FromData(const DataNode& node, const ReadContext& context);

    const std::vector<Entry>& Entries() const { return entries; }
    /// -1 when there is none.
    int IndexOf(std::string_view name) const;
    /// The clip that a file means by the name of one of these, by an address, or by writing it in place.
    Asset<const AnimationClip> Resolve(const DataNode& node, const ReadContext& context) const;

private:
    std::vector<Entry> entries;
};

}  // namespace engine
