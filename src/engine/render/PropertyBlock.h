#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class Texture;

/// Values for a shader's uniforms, by name. Setting a name again, or copying over a like block, allocates nothing.
///
/// The standard shader multiplies a renderer's colours by "_Color", and by "_Tint" those parts that take a tint.
/// Files write a map: `{_Opacity: 0.5, _Color: soot, _Offset: [1, 2], _Mask: {texture: icons/drop.svg}}`.
class PropertyBlock {
public:
    struct Property {
        std::string name;
        Vec4 value{0};
        Asset<Texture> texture;
    };

    static PropertyBlock FromData(const DataNode& node, const ReadContext& context);

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
    void SetTexture(std::string_view name, Asset<Texture> texture) { Slot(name).texture = std::move(texture); }

    /// What was never set reads as zero, or empty.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
    Vec4 GetVector(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;

    /// Null when it was never set.
    const Property* Find(std::string_view name) const;
    bool IsEmpty() const { return properties.empty(); }
    void Clear() { properties.clear(); }

private:
    Property& Slot(std::string_view name);

    std::vector<Property> properties;
};

}  // namespace engine
