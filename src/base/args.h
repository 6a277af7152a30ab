#pragma once

#include "base/delegate.h"
#include "base/enum_names.h"
#include "base/ref.h"

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Args;

/// Thrown when an argument is missing or of another kind than the reader expects.
class BadArgument : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
concept IsSharedPtr = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept IsOptional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
struct Pointee {
    using Type = void;
};
template <class T>
struct Pointee<T*> {
    using Type = T;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
    using Type = T;
};

/// Whether a pointer holds an `Object` can be told only where its class is defined, and every file must tell alike.
template <class T>
constexpr void RequireDefinedPointee() {
    using Class = typename Pointee<T>::Type;
    if constexpr (std::is_class_v<Class>)
        static_assert(
            requires { sizeof(Class); }, "an argument's class must be defined here");
}

/// One value of any kind, which remembers its kind: an int is not a float, and "1" is not 1.
///
/// Enums and ints read as each other. An `Object` is held weakly when it came as a pointer or `Ref` and strongly when
/// it came as a `shared_ptr`, and reads as any class that it is. A closure without parameters is kept as an `Action`.
/// Everything else reads only as its very own type. Null reads as an empty handle, delegate or optional.
class Arg {
public:
    Arg() = default;
    explicit Arg(const Args& nested);

    template <class T>
        requires(!std::same_as<T, Arg> && !std::same_as<T, Args>)
    Arg(T value) : m_Value(Box(std::move(value))) {}

    bool IsNull() const;

    template <class T>
    bool Is() const {
        return !IsNull() && TryGet<T>().has_value();
    }

    template <class T>
    T As() const {
        if (std::optional<T> value = TryGet<T>()) return *std::move(value);
        ThrowWrongKind(typeid(T));
    }

    template <class T>
    std::optional<T> TryGet() const;

    /// "True" or "False", an enum's member name, a number without locale, an object's `ToString()`; empty for null.
    std::string ToString() const;

private:
    struct EnumValue {
        int value;
        const EnumInfo* info;
    };
    struct ObjectValue {
        Ref<Object> object;
        std::shared_ptr<Object> owner;
    };
    struct OtherValue {
        std::any value;
        std::string (*toString)(const std::any&) = nullptr;
    };
    using Value = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, EnumValue, ObjectValue,
                               OtherValue>;

    template <class T>
    static Value Box(T value);
    template <class T>
    std::optional<T> TryGetOther() const {
        const auto* other = std::get_if<OtherValue>(&m_Value);
        const T* value = other ? std::any_cast<T>(&other->value) : nullptr;
        return value ? std::optional<T>(*value) : std::nullopt;
    }
    std::optional<int> TryGetInt() const;
    const ObjectValue* object() const { return std::get_if<ObjectValue>(&m_Value); }
    [[noreturn]] void ThrowWrongKind(const std::type_info& wanted) const;

    Value m_Value;
};

/// The argument list of events and panels: `Args{FacilityType::Lobby, 3}`, read with `args.Get<int>(1)`.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Arg> values) : m_Values(values) {}

    int size() const { return static_cast<int>(m_Values.size()); }
    bool empty() const { return m_Values.empty(); }
    auto begin() const { return m_Values.begin(); }
    auto end() const { return m_Values.end(); }

    const Arg& operator[](int index) const;
    void Add(Arg value) { m_Values.push_back(std::move(value)); }

    template <class T>
    T Get(int index) const {
        return (*this)[index].template As<T>();
    }
    /// The arguments from `first` on.
    Args From(int first) const;

private:
    std::vector<Arg> m_Values;
};

template <class T>
Arg::Value Arg::Box(T value) {
    RequireDefinedPointee<T>();
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::same_as<T, bool> || std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::conditional_t<sizeof(T) < sizeof(int) || std::same_as<T, int>, int, int64_t>>(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumValue{static_cast<int>(value), &DescribeEnum(value)};
    } else if constexpr (std::is_enum_v<T>) {
        return EnumValue{static_cast<int>(value), nullptr};
    } else if constexpr (std::convertible_to<T, const char*>) {
        return value ? Value(std::string(value)) : Value();
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(std::move(value));
    } else if constexpr (IsOptional<T>) {
        return value ? Box(*std::move(value)) : Value();
    } else if constexpr (IsRef<T>) {
        return ObjectValue{dynamic_cast<Object*>(value.get()), nullptr};
    } else if constexpr (std::convertible_to<T, Object*>) {
        return ObjectValue{static_cast<Object*>(value), nullptr};
    } else if constexpr (std::convertible_to<T, std::shared_ptr<Object>>) {
        return ObjectValue{static_cast<Object*>(value.get()), value};
    } else if constexpr (IsSharedPtr<T> || std::is_pointer_v<T>) {
        return value ? Value(OtherValue{std::move(value)}) : Value();
    } else if constexpr (requires { requires std::is_void_v<std::invoke_result_t<T&>>; }) {
        return OtherValue{Action(std::move(value))};
    } else if constexpr (requires(const T& constant) { constant.ToString(); }) {
        return OtherValue{std::move(value),
                          [](const std::any& any) -> std::string { return std::any_cast<const T&>(any).ToString(); }};
    } else {
        return OtherValue{std::move(value)};
    }
}

template <class T>
std::optional<T> Arg::TryGet() const {
    RequireDefinedPointee<T>();
    if constexpr (IsOptional<T>) {
        if (IsNull()) return std::optional<T>(std::in_place);
        const T value = TryGet<typename T::value_type>();
        return value ? std::optional<T>(value) : std::nullopt;
    } else if constexpr (std::is_enum_v<T> || std::same_as<T, int>) {
        const std::optional<int> value = TryGetInt();
        return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        const T* value = std::get_if<T>(&m_Value);
        return value ? std::optional(*value) : std::nullopt;
    } else {
        if constexpr (IsRef<T> || IsSharedPtr<T> || std::is_pointer_v<T> || requires(T callback) {
                          callback == nullptr;
                          &T::operator();
                      }) {
            if (IsNull()) return T();
        }
        if constexpr (IsRef<T>) {
            const T target = object() ? object()->object.template As<typename T::Target>() : nullptr;
            return target ? std::optional(target) : std::nullopt;
        } else if constexpr (std::convertible_to<T, const Object*>) {
            const T target = object() ? dynamic_cast<T>(object()->object.get()) : nullptr;
            return target ? std::optional(target) : TryGetOther<T>();
        } else if constexpr (std::convertible_to<T, std::shared_ptr<const Object>>) {
            const T target = object() ? std::dynamic_pointer_cast<typename T::element_type>(object()->owner) : nullptr;
            return target ? std::optional(target) : TryGetOther<T>();
        } else {
            return TryGetOther<T>();
        }
    }
}
