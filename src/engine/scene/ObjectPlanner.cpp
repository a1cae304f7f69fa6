/*
 * Expands scene and prefab files into a tree of ObjectPlans. AddObjects settles `when`, `copies`
 * and `repeat` and makes a plan for each resulting object; Describe then gathers its keys, lets
 * UsePrefab lay down the prefab's own description and applies the keys on top through ApplyKey.
 * Prefabs, children and overrides lead back into the same methods, with openPrefabs and the limits
 * ending runaway nesting. BindParameters gives each prefab instance its own scopes and notes its
 * root in fileRoots, from which FileRootOf tells where a value's references are to be resolved.
 */
#include "engine/scene/ObjectPlanner.h"

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

// Counted over the planner's whole life, including objects that an override removes later.
constexpr int MAX_OBJECTS = 50'000;
// Limits the nesting of objects and, separately, that of open prefabs.
constexpr int MAX_DEPTH = 64;

/// Each prefab is parsed once in a run.
struct PrefabFiles {
    // The reference stays valid while nested prefabs are loaded, as a std::map doesn't move its
    // elements. A file that fails to load is not stored.
    const DataNode& Get(const DataNode& name) {
        const std::string address = fmt::format("prefabs/{0}.yaml", name.Text());
        if (const auto found = parsed.find(address); found != parsed.end()) return found->second;
        if (!Global<Content>().Exists(address)) name.Refuse(fmt::format("There is no prefab '{0}'", name.Text()));
        return parsed.emplace(address, DataNode::Load(address)).first->second;
    }

    std::map<std::string, DataNode> parsed;
};

// The copy with index i is moved by i times `step` and turned by i times `turn`; the first stays
// as written. The defaults yield a single object.
struct Repeat {
    static void Describe(Schema<Repeat>& schema) {
        schema.Field("count", &Repeat::count).Required();
        schema.Field("step", &Repeat::step);
        schema.Field("turn", &Repeat::turn);
    }

    int count = 1;
    Vec3 step{0};
    float turn = 0;
};

/// Keys that decide how many objects there are and what they start from, before any other is applied.
bool IsStructural(std::string_view key) {
    // Describe keeps these from ApplyKey. Within an override they do reach it, and are looked up
    // there as component names.
    return key == "prefab" || key == "with" || key == "params" || key == "copies" || key == "repeat" || key == "when";
}

bool IsRemoval(const DataNode& node) {
    return node.IsScalar() && node.Text() == "remove";
}

void Merge(std::vector<DataNode::Entry>& entries, DataNode::Entry entry) {
    // The new entry replaces the old one whole but keeps its position: width 1, tag x, merged with
    // width 2, gives width 2, tag x.
    const auto found = std::ranges::find(entries, entry.key, &DataNode::Entry::key);
    if (found == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        *found = std::move(entry);
    }
}

/// Those that the prefab doesn't declare itself are for the one it extends.
std::vector<DataNode::Entry> ArgumentsForBase(const DataNode& file, std::span<const DataNode::Entry> arguments) {
    const std::optional<DataNode> declared = file.Find("params");
    std::vector<DataNode::Entry> others;
    for (const DataNode::Entry& argument : arguments) {
        if (declared && declared->Find(argument.key)) continue;
        // With no base left to take it, an undeclared argument is a mistake of the user. Given
        // width and tag, a prefab that declares only width hands tag on to its base.
        if (!file.Find("prefab")) {
            argument.keyNode.Refuse(fmt::format("{0} has no parameter '{1}'", *file.Scope()->file, argument.key));
        }
        others.push_back(argument);
    }
    return others;
}

/// The n-th description goes to the n-th component of that class.
void ApplyComponents(ObjectPlan& plan, const DataNode::Entry& entry) {
    const ComponentType* type = ComponentType::Find(entry.key);
    if (!type) entry.keyNode.Refuse(fmt::format("Unknown key or component '{0}'", entry.key));
    if (IsRemoval(entry.value)) {
        // Removes every component of the type; having none to remove is a fault.
        if (std::erase_if(plan.components, [type](const ComponentPlan& had) { return had.type == type; }) == 0) {
            entry.keyNode.Refuse(fmt::format("There is no {0} to remove", entry.key));
        }
        return;
    }

    // The index runs on across descriptions. If the plan holds Light, Door, Light and three
    // descriptions of Light come in, they go to index 0, to index 2 and to a new component at the
    // end.
    std::size_t index = 0;
    for (const DataNode& description : entry.value.IsList() ? entry.value.Items() : std::vector{entry.value}) {
        while (index < plan.components.size() && plan.components[index].type != type) ++index;
        if (index == plan.components.size()) plan.components.push_back({type});
        ComponentPlan& component = plan.components[index++];
        component.source = entry.keyNode.Where();
        for (DataNode::Entry& field : description.Entries()) {
            if (field.key == "enabled") {
                component.enabled = field.value.Bool();
            } else {
                // Fields are merged one by one, so those that this description leaves out keep
                // their earlier values.
                Merge(component.fields, std::move(field));
            }
        }
    }
}

}  // namespace

void ObjectPlanner::AddScene(const DataNode& file) {
    if (!file.IsList()) file.Refuse("A scene is a list of objects");
    AddChildren(top, file);
}

// Yields exactly one plan, so it bypasses AddObjects, and `when`, `copies` and `repeat` have no
// effect on `use` itself.
ObjectPlan& ObjectPlanner::AddInstance(const DataNode& use) {
    ObjectPlan& plan = NewPlan(top, use);
    if (use.IsScalar()) {
        UsePrefab(plan, use, {});
    } else {
        Describe(plan, std::array{use});
    }
    return plan;
}

const ObjectPlan& ObjectPlanner::FileRootOf(const DataNode& value) const {
    // Scopes are told apart by address. One that BindParameters didn't make belongs to no prefab
    // instance, hence Top.
    const auto found = fileRoots.find(value.Scope());
    return found == fileRoots.end() ? top : *found->second;
}

void ObjectPlanner::AddChildren(ObjectPlan& parent, const DataNode& list) {
    for (const DataNode& node : list.Items()) AddObjects(parent, node);
}

void ObjectPlanner::AddObjects(ObjectPlan& parent, const DataNode& node) {
    if (!node.IsMap()) node.Refuse("Expected an object");
    if (const auto condition = node.Find("when"); condition && !condition->Bool()) return;
    const auto repeated = node.Find("repeat");
    const auto copies = node.Find("copies");
    const Repeat repeat = repeated ? ReadValue<Repeat>(*repeated) : Repeat();
    // `repeated` is set here, since the default count of 1 can't exceed the limit.
    if (repeat.count > MAX_OBJECTS) repeated->Refuse("There are too many objects");

    // Without `copies`, a single null node keeps the loop going for one round. Two copies with a
    // count of 3 make six objects.
    for (const DataNode& copy : copies ? copies->Items() : std::vector{DataNode()}) {
        for (int i = 0; i < repeat.count; ++i) {
            ObjectPlan& plan = NewPlan(parent, copy.IsNull() ? node : copy);
            // The copy comes second, so its keys win over the shared ones.
            Describe(plan, std::array{node, copy});
            if (i == 0) continue;
            // Added after Describe, so that it builds on the object's own `at`: x = 1 with a step
            // of 2 gives 1, 3 and 5.
            plan.position += repeat.step * static_cast<float>(i);
            plan.rotation = AngleAxis(repeat.turn * static_cast<float>(i), UP) * plan.rotation;
        }
    }
}

ObjectPlan& ObjectPlanner::NewPlan(ObjectPlan& parent, const DataNode& node) {
    int depth = 0;
    // Top counts as well, so an object directly in a scene has depth 1 and 64 levels are allowed.
    for (const ObjectPlan* above = &parent; above; above = above->parent) ++depth;
    if (depth > MAX_DEPTH) node.Refuse("Objects are nested too deeply");
    if (++objectCount > MAX_OBJECTS) node.Refuse("There are too many objects");

    // Held by pointer, so that the plan's address, which children and fileRoots keep, survives
    // growth of the list.
    ObjectPlan& plan = *parent.children.emplace_back(std::make_unique<ObjectPlan>());
    plan.parent = &parent;
    plan.source = node.Where();
    return plan;
}

void ObjectPlanner::Describe(ObjectPlan& plan, std::span<const DataNode> descriptions,
                             std::span<const DataNode::Entry> handedOn) {
    plan.Blame([&] {
        std::optional<DataNode> prefab;
        std::vector<DataNode::Entry> arguments;
        std::vector<DataNode::Entry> keys;
        for (const DataNode& description : descriptions) {
            for (DataNode::Entry& entry : description.Entries()) {
                if (entry.key == "prefab") prefab = entry.value;
                // Noted at once and not with the other keys, because UsePrefab needs to know the
                // user's name for the object.
                if (entry.key == "name") plan.names.push_back(entry.value.Text());
                if (entry.key == "with") {
                    for (DataNode::Entry& argument : entry.value.Entries()) Merge(arguments, std::move(argument));
                }
                if (!IsStructural(entry.key) && entry.key != "name") keys.push_back(std::move(entry));
            }
        }
        // Merged last, so what the outer user passes on outranks the `with` that this file writes
        // for its base.
        for (const DataNode::Entry& argument : handedOn) Merge(arguments, argument);
        if (prefab) {
            UsePrefab(plan, *prefab, arguments);
        } else if (!arguments.empty()) {
            arguments.front().keyNode.Refuse("'with' needs a prefab");
        }
        // Must follow the prefab, whose values these keys replace and whose inner objects
        // `overrides` looks for.
        for (const DataNode::Entry& entry : keys) ApplyKey(plan, entry);
    });
}

void ObjectPlanner::UsePrefab(ObjectPlan& plan, const DataNode& name, std::span<const DataNode::Entry> arguments) {
    const std::string path = name.Text();
    // The prefab stays open while its children are described, so a detour is caught too: a uses b,
    // and b uses a.
    if (std::ranges::find(openPrefabs, path) != openPrefabs.end()) {
        name.Refuse(fmt::format("A prefab contains itself: {0} -> {1}", fmt::join(openPrefabs, " -> "), path));
    }
    if (openPrefabs.size() == MAX_DEPTH) name.Refuse("Prefabs are nested too deeply");
    const DataNode& file = Global<PrefabFiles>().Get(name);
    if (!file.IsMap()) file.Refuse("A prefab is one object");

    // The user's name for the object outranks the prefab's own, which the prefab's references may still use.
    const std::string outerName = plan.Name();
    // 'doors/front_door' gives 'front_door'. Without a slash, rfind returns npos, which plus 1
    // wraps to 0, so the whole path is used.
    if (outerName.empty() && !file.Find("name")) plan.names.push_back(path.substr(path.rfind('/') + 1));
    openPrefabs.push_back(path);
    Describe(plan, std::array{file.InScope(BindParameters(plan, file, arguments))}, ArgumentsForBase(file, arguments));
    openPrefabs.pop_back();
    // Describe has added the prefab's name last, and the last one holds. An object 'Entry' from a
    // prefab named 'Door' ends up with Entry, Door, Entry.
    if (!outerName.empty() && plan.Name() != outerName) plan.names.push_back(outerName);
}

std::shared_ptr<const DataScope> ObjectPlanner::BindParameters(ObjectPlan& plan, const DataNode& file,
                                                               std::span<const DataNode::Entry> arguments) {
    DataScope bound = *file.Scope();
    // Starts empty, so the prefab sees only the parameters it declares itself.
    std::vector<DataNode::Entry>& parameters = bound.parameters.emplace();
    const auto snapshot = [&] {
        // Copied each time, as `bound` goes on growing. Each copy is tied to this plan, so
        // references written in a default resolve inside this instance.
        scopes.push_back(std::make_shared<const DataScope>(bound));
        fileRoots[scopes.back().get()] = &plan;
        return scopes.back();
    };

    // A default sees the parameters before it, and so can't depend on itself.
    for (DataNode::Entry& declared : file.Find("params").value_or(DataNode()).Entries()) {
        const auto given = std::ranges::find(arguments, declared.key, &DataNode::Entry::key);
        // A given value keeps the scope of the file that wrote it, so its references resolve there
        // and not inside the prefab.
        declared.value = given == arguments.end() ? declared.value.InScope(snapshot()) : given->value;
        parameters.push_back(std::move(declared));
    }
    return snapshot();
}

void ObjectPlanner::ApplyKey(ObjectPlan& plan, const DataNode::Entry& entry) {
    const std::string& key = entry.key;
    const DataNode& value = entry.value;
    // Reached only from ApplyOverrides, as Describe handles names itself. The new name is added,
    // and the object can still be found by its old ones.
    if (key == "name") {
        plan.names.push_back(value.Text());
    } else if (key == "at") {
        plan.position = ReadValue<Vec3>(value);
    } else if (key == "rotate") {
        plan.rotation = ReadValue<Quat>(value);
    } else if (key == "place") {
        plan.place = value;
    } else if (key == "scale") {
        plan.scale = ReadValue<Vec3>(value);
    } else if (key == "tag") {
        plan.tag = value.Text();
    } else if (key == "layer") {
        plan.layer = ReadValue<Layer>(value);
    } else if (key == "static") {
        plan.isStatic = value.Bool();
    } else if (key == "active") {
        plan.isActive = value.Bool();
    } else if (key == "children") {
        // Adds to the children that a prefab has brought along, and doesn't replace them.
        AddChildren(plan, value);
    } else if (key == "overrides") {
        ApplyOverrides(plan, value);
    } else {
        ApplyComponents(plan, entry);
    }
}

// Entries take effect in order, so a path may use a name that an earlier entry gave. Passing the
// plan as its own file root confines paths to this object's tree.
void ObjectPlanner::ApplyOverrides(ObjectPlan& plan, const DataNode& overrides) {
    for (const DataNode::Entry& entry : overrides.Entries()) {
        ObjectPlan& inner = plan.Resolve(entry.keyNode, plan);
        if (&inner == &plan) entry.keyNode.Refuse("Overrides are for the objects inside; this is the object itself");
        if (IsRemoval(entry.value)) {
            // This frees `inner` with everything below it, so it must not be touched afterwards.
            std::erase_if(inner.parent->children, [&inner](const auto& child) { return child.get() == &inner; });
            continue;
        }
        // Names the inner object in a fault; the outer Blame lets an ObjectError pass unchanged.
        inner.Blame([&] {
            for (const DataNode::Entry& change : entry.value.Entries()) ApplyKey(inner, change);
        });
    }
}

}  // namespace engine
