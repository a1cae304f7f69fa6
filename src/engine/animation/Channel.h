#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"

namespace engine {

/// One property of one object that clips can key. Whatever its type, a value travels as a Vec4: a rotation as a
/// quaternion, and what is no number (a text, a picture) as its place among the values that the clips give.
class Channel {
public:
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Bool, Int, Floats, Quaternion, Other };

    /// Refuses `source` when the object has no such property.
    Channel(Transform& target, std::string_view property, const DataNode& source);

    bool IsSameAs(const Channel& other) const;
    Kind GetKind() const { return kind; }
    bool IsRotation() const { return kind == Kind::Rotation || kind == Kind::Quaternion; }
    /// It jumps from key to key.
    bool IsStepped() const {
        return kind == Kind::Active || kind == Kind::Enabled || kind == Kind::Bool || kind == Kind::Other;
    }
    /// Its value when the channel was made.
    Vec4 Rest() const { return rest; }

    /// A key's value; a rotation stays in Euler angles, so that keys can turn it further than half a circle.
    Vec4 ReadKey(const DataNode& node);
    Vec4 Blend(Vec4 from, Vec4 to, float weight) const;
    /// Touches nothing that has this value already, or is gone.
    void Write(Vec4 value);

    static Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
    static Quat Unpack(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

private:
    void FindField(std::string_view property, const DataNode& source);
    Vec4 Current() const;
    void WriteField(Vec4 value);

    Kind kind = Kind::Rotation;
    Ref<Transform> target;
    Vec4 rest{0};

    Ref<Component> component;
    SchemaBase::Found<FieldInfo> field;
    void* storage = nullptr;  // the field's value, for reading
    int floatCount = 0;
    std::vector<DataNode> choices;
    int chosen = -1;
};

}  // namespace engine
