/*
 * Builds a shared shader by moving an asset file's address and bytes into it, and tells the schema
 * which fields a material has.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Shader> Shader::Load(AssetFile file) {
    return std::make_shared<Shader>(Shader{std::move(file.address), std::move(file.bytes)});
}

void Material::Describe(Schema<Material>& schema) {
    schema.Field("shader", &Material::shader);
    schema.Field("texture", &Material::texture);
    schema.Field("properties", &Material::properties);
    schema.Field("doubleSided", &Material::doubleSided);
    schema.Field("isVolume", &Material::isVolume);
}

}  // namespace engine
