/*
 * Follows written references through the tree of plans and adds an object's name to faults. Find
 * takes a path step by step: a name in first place is sought outwards through Nearest, later ones
 * only downwards through NearestBelow. The search stays within fileRoot, so a prefab instance
 * can't reach the objects around it. Resolve is Find with a refusal in place of null.
 */
#include "engine/scene/ObjectPlan.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace engine {

ObjectPlan& ObjectPlan::Resolve(const DataNode& path, const ObjectPlan& fileRoot) {
    ObjectPlan* found = Find(path, fileRoot);
    if (!found) path.Refuse(fmt::format("There is no object '{0}'", path.Text()));
    return *found;
}

ObjectPlan* ObjectPlan::Find(const DataNode& path, const ObjectPlan& fileRoot) {
    const std::string text = path.Text();
    ObjectPlan* at = this;
    std::string_view rest = text;
    for (bool isFirst = true; at && !rest.empty(); isFirst = false) {
        // For 'a/b' the steps are 'a' and 'b'. An empty step, as at the start of '/b', jumps to
        // the file's root, and '..' at that root finds nothing. After './' a name is no longer
        // first, so it is sought only below.
        const std::string_view step = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        if (step.empty()) {
            while (at != &fileRoot && at->parent) at = at->parent;
        } else if (step == "..") {
            at = at == &fileRoot ? nullptr : at->parent;
        } else if (step != ".") {
            at = isFirst ? at->Nearest(step, fileRoot, path) : at->NearestBelow(step, nullptr, path);
        }
    }
    // The plan without a parent only holds the file's objects; it is none itself.
    return at && at->parent && !text.empty() ? at : nullptr;
}

void ObjectPlan::Rethrow(const std::exception& fault) const {
    // An unnamed object, or one deep inside a prefab, is best found through the outermost one around it.
    const ObjectPlan* outermost = this;
    while (outermost->parent && outermost->parent->parent) outermost = outermost->parent;
    // The text of a ContentError gets no place put before it; other faults get this object's
    // source.
    const std::string place = dynamic_cast<const ContentError*>(&fault) ? "" : source.ToString() + ": ";
    const std::string around =
        outermost == this ? "" : fmt::format(", within '{0}' at {1}", outermost->Name(), outermost->source.ToString());
    throw ObjectError(fmt::format("{0}{1} (object '{2}'{3})", place, fault.what(), Name(), around));
}

bool ObjectPlan::IsCalled(std::string_view name) const {
    return std::ranges::find(names, name) != names.end();
}

// Goes down level by level, so a nearer object hides deeper ones of the same name. A level is
// always read to its end, since two matches on it are refused as ambiguous.
ObjectPlan* ObjectPlan::NearestBelow(std::string_view name, const ObjectPlan* skipped, const DataNode& path) {
    std::vector<ObjectPlan*> level{this};
    while (!level.empty()) {
        std::vector<ObjectPlan*> next;
        ObjectPlan* found = nullptr;
        for (const ObjectPlan* plan : level) {
            for (const auto& child : plan->children) {
                if (child.get() == skipped) continue;
                if (!child->children.empty()) next.push_back(child.get());
                if (!child->IsCalled(name)) continue;
                if (found) path.Refuse(fmt::format("More than one object is called '{0}'", name));
                found = child.get();
            }
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

ObjectPlan* ObjectPlan::Nearest(std::string_view name, const ObjectPlan& fileRoot, const DataNode& path) {
    const ObjectPlan* searched = nullptr;
    // `searched` is the branch just climbed out of, which needs no second look. Once it is
    // fileRoot, the search is over.
    for (ObjectPlan* at = this; at && searched != &fileRoot; searched = std::exchange(at, at->parent)) {
        if (at->IsCalled(name)) return at;
        if (ObjectPlan* found = at->NearestBelow(name, searched, path)) return found;
    }
    return nullptr;
}

}  // namespace engine
