#include "engine/scene/component_registry.h"

#include "base/type_name.h"

#include <map>
#include <typeindex>

namespace {

struct Classes {
    std::unordered_map<std::type_index, ComponentClass> byType;
    /// Null under a short name that two classes share.
    std::map<std::string, const ComponentClass*, std::less<>> byName;
};

Classes& classes() {
    static Classes instance;
    return instance;
}

} // namespace

void ComponentRegistry::Add(const std::type_info& type, decltype(ComponentClass::create) create,
                            decltype(ComponentClass::fields) fields) {
    const auto [entry, isNew] = classes().byType.try_emplace(type, ComponentClass{TypeName(type), create, fields});
    if (!isNew) return;
    const ComponentClass* added = &entry->second;
    const auto [named, isFirst] = classes().byName.try_emplace(added->name, added);
    if (!isFirst) named->second = nullptr;
    classes().byName["::" + QualifiedTypeName(type)] = added;
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) {
    const auto& byName = classes().byName;
    auto found = byName.find(name);
    if (found == byName.end()) found = byName.find("::" + std::string(name));
    return found == byName.end() ? nullptr : found->second;
}

/// Types are told apart by their names, which costs a hash and a comparison of a long name at each look-up; a type that
/// has been found once is found again by its address.
const ComponentClass& ComponentRegistry::Of(const Component& component) {
    const std::type_info& type = typeid(component);
    thread_local std::unordered_map<const std::type_info*, const ComponentClass*> known;
    const ComponentClass*& place = known[&type];
    if (place) return *place;
    const auto found = classes().byType.find(type);
    if (found == classes().byType.end()) {
        known.erase(&type);
        throw std::logic_error(QualifiedTypeName(type) + " is not in the ComponentRegistry");
    }
    return *(place = &found->second);
}
