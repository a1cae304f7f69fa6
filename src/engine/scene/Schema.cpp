/*
 * Finds, reads, copies and visits the fields of an object through the chain of schemas from its
 * class up to its bases. Each schema expects a pointer to its own class, so the instance goes
 * through `toBase` at every step up, where its address may change.
 */
#include "engine/scene/Schema.h"

#include <fmt/core.h>

namespace engine {

SchemaBase::Found<FieldInfo> SchemaBase::FindField(std::string_view name, void* instance) const {
    for (const auto& field : fields) {
        if (field->name == name) return {field.get(), instance};
    }
    // The class itself is searched first, so its field hides one of the same name in a base. A
    // null instance stays null through `toBase`.
    return base ? base->FindField(name, toBase(instance)) : Found<FieldInfo>();
}

SchemaBase::Found<MethodInfo> SchemaBase::FindMethod(std::string_view name, void* instance) const {
    for (const MethodInfo& method : methods) {
        if (method.name == name) return {&method, instance};
    }
    return base ? base->FindMethod(name, toBase(instance)) : Found<MethodInfo>();
}

void SchemaBase::Read(void* instance, std::span<const DataNode::Entry> entries, const SourceLocation& where,
                      const ReadContext& context) const {
    for (const DataNode::Entry& entry : entries) {
        const Found<FieldInfo> field = FindField(entry.key, instance);
        if (!field) entry.keyNode.Refuse(fmt::format("Unknown key '{0}'; known are:{1}", entry.key, FieldNames()));
        field.member->Read(field.owner, entry.value, context);
    }
    // Checks the whole chain, so a field required by a base is demanded of derived classes too. A
    // key given as null counts as missing.
    for (const SchemaBase* schema = this; schema; schema = schema->base) {
        for (const auto& field : schema->fields) {
            const auto gives = [&](const DataNode::Entry& entry) {
                return entry.key == field->name && !entry.value.IsNull();
            };
            if (field->isRequired && std::ranges::none_of(entries, gives)) {
                throw ContentError(where, fmt::format("'{0}' is required", field->name));
            }
        }
    }
}

void SchemaBase::Copy(void* from, void* to) const {
    if (base) base->Copy(toBase(from), toBase(to));
    for (const auto& field : fields) field->Copy(from, to);
}

void SchemaBase::Walk(void* instance, ValueWalker& walker) const {
    if (base) base->Walk(toBase(instance), walker);
    for (const auto& field : fields) field->Walk(instance, walker);
}

std::string SchemaBase::FieldNames() const {
    std::string names = base ? base->FieldNames() : "";
    // Each name brings its own leading space, which is why the message in Read has none after its
    // colon.
    for (const auto& field : fields) names.append(" ").append(field->name);
    return names;
}

}  // namespace engine
