/*
 * Resolves the tracks of clips to channels once, then plays clips either straight onto the objects
 * or through a whole pose. Clips that key the same property share its channel, and a channel's
 * index is also its place in rest, pose, held and scratch. A pose starts with BeginPose, takes in
 * other clips or the held pose by weight, and reaches the objects with ApplyPose.
 */
#include "engine/animation/Rig.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Searches breadth first, so a child is found before a grandchild. The queue grows during the
// loop, which is why it is read by index.
Transform* FindNearest(std::vector<Transform*> queue, std::string_view name) {
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform* candidate = queue[i];
        if (candidate->Name() == name) return candidate;
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

/// Left becomes right.
Vec4 Mirrored(Vec4 key, const Channel& channel) {
    // Rotations are still Euler angles here: (10, 20, 30) becomes (10, -20, -30).
    if (channel.IsRotation()) return key * Vec4(1, -1, -1, 1);
    return channel.GetKind() == Channel::Kind::Position ? key * Vec4(-1, 1, 1, 1) : key;
}

}  // namespace

Transform* FindBelow(const Transform& root, std::string_view name) {
    return FindNearest(root.Children(), name);
}

Transform* Rig::Find(std::string_view path) const {
    Transform* found = &root;
    for (bool isFirst = true; found && !path.empty(); isFirst = false) {
        const std::string_view name = path.substr(0, path.find('/'));
        // The minimum covers the last name, which has no slash after it.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name == ".") continue;
        found = name == ".." ? found->Parent().Get() : FindBelow(*found, name);
        // Just the first step of a path may fall back to the whole scene. A leading "." uses that
        // step up, so "./Door" stays below the root.
        if (!found && isFirst && reachesWholeScene) found = FindNearest(root.Object().GetScene().Roots(), name);
    }
    return found;
}

void Rig::Add(const AnimationClip& clip) {
    std::vector<Binding>& bindings = clips.emplace_back();
    for (const Track& track : clip.tracks) {
        Transform* target = Find(track.path);
        if (!target && track.isOptional) continue;
        if (!target) track.source.Refuse(fmt::format("There is no '{}' below '{}'", track.path, root.Name()));
        Binding binding = Bind(track, *target);
        // A clip's own tracks come after those of its base, and replace them.
        std::erase_if(bindings, [&](const Binding& earlier) { return earlier.channel == binding.channel; });
        bindings.push_back(std::move(binding));
    }
}

void Rig::AddJoint(Transform& joint) {
    // No clip need key this channel: a sampled pose starts from rest, so ApplyPose puts the joint
    // back to its rest rotation.
    IndexOf(Channel(joint, "rotate", {}));
}

int Rig::IndexOf(Channel channel) {
    const auto known = std::ranges::find_if(channels, [&](const Channel& other) { return other.IsSameAs(channel); });
    if (known != channels.end()) return static_cast<int>(known - channels.begin());
    rest.push_back(channel.Rest());
    // Keeps all poses as long as the channel list. Whatever pose was in progress or held is lost.
    pose = held = scratch = rest;
    channels.push_back(std::move(channel));
    return static_cast<int>(channels.size() - 1);
}

Rig::Binding Rig::Bind(const Track& track, Transform& target) {
    const int index = IndexOf(Channel(target, track.property, track.source));
    Channel& channel = channels[index];
    std::vector<Curve::Key> keys;
    for (const Track::Key& key : track.keys) {
        const Vec4 value = channel.ReadKey(key.value);
        // A stepped channel overrides the key's own ease; otherwise a bool would pass through 0.5,
        // which Write takes for true.
        keys.push_back({key.time, track.isMirrored ? Mirrored(value, channel) : value,
                        channel.IsStepped() ? Ease::Step : key.ease});
    }
    Binding binding{index, Curve(std::move(keys), track.period, track.lead),
                    track.property == "move" || track.property == "turn"};
    binding.constant = Evaluate(binding, 0);
    return binding;
}

Vec4 Rig::Evaluate(const Binding& binding, double seconds) const {
    const Vec4 value = binding.curve.At(seconds);
    const Channel& channel = channels[binding.channel];
    // A rest position of 2 and a key of 0.5 give 2.5. A relative rotation is multiplied on the
    // right, so it turns about the axes of the rest pose.
    if (!channel.IsRotation()) return binding.isRelative ? channel.Rest() + value : value;
    const Quat rotation = FromEuler(value);
    return Channel::Pack(binding.isRelative ? Channel::Unpack(channel.Rest()) * rotation : rotation);
}

void Rig::Apply(int clip, double seconds) {
    for (const Binding& binding : clips[clip]) channels[binding.channel].Write(ValueOf(binding, seconds));
}

void Rig::Sample(int clip, double seconds, Pose& result) const {
    // What the clip does not key takes its rest value, so mixing such a clip in draws those
    // channels towards rest.
    result = rest;
    for (const Binding& binding : clips[clip]) result[binding.channel] = ValueOf(binding, seconds);
}

void Rig::BeginPose(int clip, double seconds) {
    Sample(clip, seconds, pose);
}

void Rig::MixIn(int clip, double seconds, float weight) {
    Sample(clip, seconds, scratch);
    Mix(scratch, weight);
}

void Rig::Mix(const Pose& other, float weight) {
    // Weight 0 keeps the pose and 1 replaces it. Order matters: mixing B and then C into A at 0.5
    // each leaves shares of 0.25, 0.25 and 0.5.
    for (std::size_t i = 0; i < channels.size(); ++i) pose[i] = channels[i].Blend(pose[i], other[i], weight);
}

void Rig::ApplyPose() {
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i].Write(pose[i]);
}

}  // namespace engine
