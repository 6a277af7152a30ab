#pragma once

// Makes component classes known to templates and to `Instantiate`. Each folder registers its own in one function,
// whose file also includes the headers of everything that their fields point at:
//
//     void RegisterKitchenComponents() { ComponentRegistry::Add<KitchenPanel, FoodItem>(); }

#include "base/field_text.h"
#include "engine/scene/node.h"

#include <typeinfo>
#include <unordered_map>

/// For each node and component of a tree that is being copied, its copy.
using Counterparts = std::unordered_map<const Object*, Object*>;

/// What can be done with a field of some type. Null where it cannot.
struct FieldKind {
    void (*parse)(void* value, std::string_view text) = nullptr;
    /// Points a reference at the node, or at its component of the right class; a list grows by one. False when the node
    /// has no such component.
    bool (*bind)(void* value, Node& node) = nullptr;
    /// Whether `bind` would overwrite something.
    bool (*isTaken)(const void* value) = nullptr;
    void (*copy)(void* to, const void* from, const Counterparts& counterparts) = nullptr;
    /// Whether a template has to bind it.
    bool isRequired = false;
};

/// One listed member of one component.
struct Field {
    std::string_view name;
    void* value;
    const FieldKind* kind;
};

struct ComponentClass {
    std::string name;
    std::unique_ptr<Component> (*create)();
    /// Those of its bases first.
    std::vector<Field> (*fields)(Component& component);
};

namespace FieldKinds {

template <class T>
concept IsVector = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept IsRefList = IsVector<T> && IsRef<typename T::value_type>;

template <class T>
Ref<T> TargetOn(Node& node) {
    if constexpr (std::same_as<T, Node>) {
        return &node;
    } else {
        return node.GetComponent<T>();
    }
}

/// Re-points the references in a freshly copied value.
template <class T>
void Remap(T& value, const Counterparts& counterparts) {
    if constexpr (IsRef<T>) {
        const auto found = counterparts.find(dynamic_cast<const Object*>(value.get()));
        if (found != counterparts.end()) value = dynamic_cast<typename T::Target*>(found->second);
    } else if constexpr (IsVector<T> && !std::same_as<T, std::vector<bool>>) {
        for (auto& item : value) Remap(item, counterparts);
    } else if constexpr (HasFields<T>) {
        value.ListFields([&](std::string_view, auto& member) { Remap(member, counterparts); });
    }
}

template <class T>
constexpr FieldKind Describe() {
    FieldKind kind;
    kind.copy = [](void* to, const void* from, const Counterparts& counterparts) {
        Remap(*static_cast<T*>(to) = *static_cast<const T*>(from), counterparts);
    };
    if constexpr (IsRef<T>) {
        kind.bind = [](void* value, Node& node) -> bool {
            const auto target = TargetOn<typename T::Target>(node);
            if (target) *static_cast<T*>(value) = target;
            return target;
        };
        kind.isTaken = [](const void* value) -> bool { return *static_cast<const T*>(value); };
        kind.isRequired = std::same_as<T, Ref<typename T::Target>>;
    } else if constexpr (IsRefList<T>) {
        kind.bind = [](void* value, Node& node) -> bool {
            const auto target = TargetOn<typename T::value_type::Target>(node);
            if (target) static_cast<T*>(value)->push_back(target);
            return target;
        };
    } else if constexpr (ParsableField<T>) {
        kind.parse = [](void* value, std::string_view text) { ParseField(text, *static_cast<T*>(value)); };
    }
    return kind;
}

template <class T>
inline constexpr FieldKind kOf = Describe<T>();

template <class T>
void Append(T& component, std::vector<Field>& fields) {
    if constexpr (!std::is_void_v<typename T::Super>) Append<typename T::Super>(component, fields);
    if constexpr (std::same_as<decltype(&T::FieldsOwner), void (T::*)()>) {
        static_assert(std::same_as<typename T::Self, T>, "a component with FIELDS opens with COMPONENT(Class, Base)");
        component.ListFields([&]<class Member>(std::string_view name, Member& member) {
            fields.push_back({name, &member, &kOf<Member>});
        });
    }
}

} // namespace FieldKinds

class ComponentRegistry {
public:
    /// Templates know a class by its own name, or with its namespaces ("Brask::RatePanel") where two share one.
    template <class... Classes>
    static void Add() {
        (Add(typeid(Classes), &Create<Classes>, &FieldsOf<Classes>), ...);
    }

    static const ComponentClass* Find(std::string_view name);
    /// Throws for a class that was never added.
    static const ComponentClass& Of(const Component& component);

private:
    static void Add(const std::type_info& type, decltype(ComponentClass::create) create,
                    decltype(ComponentClass::fields) fields);

    template <class T>
    static std::unique_ptr<Component> Create() {
        return std::unique_ptr<Component>(new T());
    }
    /// The names are read from the class's list once; a member lies as far into every instance of the class.
    template <class T>
    static std::vector<Field> FieldsOf(Component& component) {
        static_assert(std::same_as<typename T::Self, T>, "a registered class opens with COMPONENT(Class, Base)");
        T& instance = static_cast<T&>(component);
        static const std::vector<FieldPlace> places = PlacesOf(instance);
        std::vector<Field> fields;
        fields.reserve(places.size());
        for (const FieldPlace& place : places)
            fields.push_back({place.name, reinterpret_cast<char*>(&instance) + place.offset, place.kind});
        return fields;
    }

    struct FieldPlace {
        std::string_view name;
        size_t offset;
        const FieldKind* kind;
    };

    template <class T>
    static std::vector<FieldPlace> PlacesOf(T& instance) {
        std::vector<Field> fields;
        FieldKinds::Append(instance, fields);
        std::vector<FieldPlace> places;
        for (const Field& field : fields) {
            const auto offset =
                static_cast<size_t>(static_cast<char*>(field.value) - reinterpret_cast<char*>(&instance));
            if (offset >= sizeof(T))
                throw std::logic_error(std::string(field.name) + " lies outside the component that lists it");
            places.push_back({field.name, offset, field.kind});
        }
        return places;
    }
};
