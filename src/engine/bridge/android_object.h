#pragma once

// A handle on something that lives on the Android side: an instance, a class, or a proxy that implements an interface.
// All three are a named set of methods and fields. A method is chosen by its name and the exact types of its arguments.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A class, method or field that is missing, or a value of the wrong type.
struct AndroidError : std::runtime_error {
    using runtime_error::runtime_error;
};

class AndroidValue;
using AndroidArray = std::vector<AndroidValue>;

class AndroidObject {
public:
    /// Null: any use of it throws.
    AndroidObject() = default;
    /// A new object with no members yet, to be given them with `On` and `Set`.
    static AndroidObject Implement(std::string className);

    explicit operator bool() const { return m_Body != nullptr; }
    bool operator==(const AndroidObject&) const = default;
    const std::string& className() const;

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const;
    template <class T>
    T Get(std::string_view field) const;

    /// Adds a method, or replaces the one with the same name and parameter types.
    template <class Function>
    const AndroidObject& On(std::string method, Function function) const {
        return Bind(std::move(method), std::function(std::move(function)));
    }
    const AndroidObject& Set(std::string field, AndroidValue value) const;
    bool HasMethod(std::string_view method) const;

private:
    using Parameters = std::vector<bool (*)(const AndroidValue&)>;
    using Function = std::function<AndroidValue(const AndroidArray&)>;
    struct Body;

    template <class Result, class... Arguments>
    const AndroidObject& Bind(std::string method, std::function<Result(Arguments...)> function) const;
    const AndroidObject& AddMethod(std::string method, Parameters parameters, Function function) const;
    AndroidValue Invoke(std::string_view method, const AndroidArray& arguments) const;
    AndroidValue Field(std::string_view field) const;
    Body& body() const;

    std::shared_ptr<Body> m_Body;
};

/// What crosses the bridge. Null fits a text (as the empty one), an object and an array.
class AndroidValue {
public:
    AndroidValue() = default;
    AndroidValue(std::nullptr_t) {}
    AndroidValue(std::same_as<bool> auto value) : m_Value(value) {}
    AndroidValue(int value) : m_Value(value) {}
    AndroidValue(int64_t value) : m_Value(value) {}
    AndroidValue(float value) : m_Value(value) {}
    AndroidValue(double value) : m_Value(value) {}
    AndroidValue(const char* value) : m_Value(std::string(value)) {}
    AndroidValue(std::string_view value) : m_Value(std::string(value)) {}
    AndroidValue(std::string value) : m_Value(std::move(value)) {}
    AndroidValue(const std::optional<std::string>& value)
        : AndroidValue(value ? AndroidValue(*value) : AndroidValue()) {}
    AndroidValue(const AndroidObject& value) {
        if (value) m_Value = value;
    }
    template <class T>
    AndroidValue(const std::vector<T>& values) : m_Value(AndroidArray(values.begin(), values.end())) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    /// An object reads as its "toString" when it has one, otherwise as its class name in angle brackets.
    std::string ToString() const;

    template <class T>
    static bool Fits(const AndroidValue& value) {
        if constexpr (std::same_as<T, AndroidValue>)
            return true;
        else
            return std::holds_alternative<T>(value.m_Value) || (value.IsNull() && std::is_class_v<T>);
    }

    template <class T>
    T As() const {
        if constexpr (std::same_as<T, AndroidValue>) {
            return *this;
        } else {
            if (!Fits<T>(*this)) throw AndroidError("Android gave a value of another type: " + ToString());
            return IsNull() ? T() : std::get<T>(m_Value);
        }
    }

private:
    std::variant<std::monostate, bool, int, int64_t, float, double, std::string, AndroidObject, AndroidArray> m_Value;
};

template <class Result, class... Arguments>
Result AndroidObject::Call(std::string_view method, const Arguments&... arguments) const {
    AndroidArray values;
    (values.emplace_back(arguments), ...);
    const AndroidValue result = Invoke(method, values);
    if constexpr (!std::is_void_v<Result>) return result.As<Result>();
}

template <class T>
T AndroidObject::Get(std::string_view field) const {
    return Field(field).As<T>();
}

template <class Result, class... Arguments>
// NOLINTNEXTLINE(performance-unnecessary-value-param): method is moved below, a move the check misses in a template.
const AndroidObject& AndroidObject::Bind(std::string method, std::function<Result(Arguments...)> function) const {
    const auto unpack = []<size_t... I>(const auto& target, [[maybe_unused]] const AndroidArray& values,
                                        std::index_sequence<I...>) -> AndroidValue {
        if constexpr (std::is_void_v<Result>) {
            target(values[I].template As<std::decay_t<Arguments>>()...);
            return {};
        } else {
            return target(values[I].template As<std::decay_t<Arguments>>()...);
        }
    };
    return AddMethod(std::move(method), {&AndroidValue::Fits<std::decay_t<Arguments>>...},
                     [unpack, function = std::move(function)](const AndroidArray& values) {
                         return unpack(function, values, std::index_sequence_for<Arguments...>());
                     });
}

/// While one exists it notes every call across the bridge, in either direction, as "class.method(1, text)".
class AndroidCallLog {
public:
    AndroidCallLog();
    AndroidCallLog(const AndroidCallLog&) = delete;
    ~AndroidCallLog();

    std::vector<std::string> calls;

private:
    AndroidCallLog* m_Outer;
};
