/*
 * Keeps an Android object's methods and fields in a shared Body and finds the one that a call asks
 * for. The templates in the header turn C++ arguments into AndroidValues and hand them to Invoke,
 * which tests them against the parameter checks that AddMethod stored. Copies of a handle share
 * one Body, so a member added through one shows through the others, and the functions that add
 * members can be const. While an AndroidCallLog exists, Invoke also notes the call there, through
 * s_CallLog.
 */
#include "engine/bridge/android_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

struct AndroidObject::Body {
    struct Method {
        std::string name;
        Parameters parameters;
        Function function;

        // Each parameter is a pointer to AndroidValue::Fits for one type. The comparison covers
        // the lengths too, so a call with too few or too many arguments is turned down before the
        // bound function indexes them.
        bool Accepts(const AndroidArray& arguments) const {
            return std::ranges::equal(parameters, arguments,
                                      [](auto fits, const AndroidValue& value) { return fits(value); });
        }
    };

    std::string className;
    std::vector<Method> methods;
    std::map<std::string, AndroidValue, std::less<>> fields;
};

namespace {

AndroidCallLog* s_CallLog = nullptr;

std::string Describe(const AndroidArray& values) {
    std::vector<std::string> texts;
    for (const AndroidValue& value : values) texts.push_back(value.ToString());
    return fmt::format("{}", fmt::join(texts, ", "));
}

std::string Describe(const AndroidObject& object) {
    return object.HasMethod("toString") ? object.Call<std::string>("toString") : "<" + object.className() + ">";
}

std::string Describe(std::monostate) {
    return "null";
}

} // namespace

AndroidObject AndroidObject::Implement(std::string className) {
    AndroidObject object;
    object.m_Body = std::make_shared<Body>();
    object.m_Body->className = std::move(className);
    return object;
}

AndroidObject::Body& AndroidObject::body() const {
    if (!m_Body) throw AndroidError("The Android object is null");
    return *m_Body;
}

const std::string& AndroidObject::className() const {
    return body().className;
}

const AndroidObject& AndroidObject::Set(std::string field, AndroidValue value) const {
    body().fields.insert_or_assign(std::move(field), std::move(value));
    return *this;
}

AndroidValue AndroidObject::Field(std::string_view field) const {
    const auto found = body().fields.find(field);
    if (found == body().fields.end())
        throw AndroidError(fmt::format("No such Android field: {}.{}", className(), field));
    return found->second;
}

bool AndroidObject::HasMethod(std::string_view method) const {
    return std::ranges::count(body().methods, method, &Body::Method::name) > 0;
}

const AndroidObject& AndroidObject::AddMethod(std::string method, Parameters parameters, Function function) const {
    // Parameter lists are compared as pointers to Fits, so a second f(int) replaces the first
    // while f(std::string) stays beside it.
    std::erase_if(body().methods,
                  [&](const Body::Method& old) { return old.name == method && old.parameters == parameters; });
    body().methods.push_back({std::move(method), std::move(parameters), std::move(function)});
    return *this;
}

AndroidValue AndroidObject::Invoke(std::string_view method, const AndroidArray& arguments) const {
    const auto describe = [&] { return fmt::format("{}.{}({})", className(), method, Describe(arguments)); };
    // Describing an object argument may itself call its toString, and those calls would clutter
    // the log. The note is made before the lookup, so a call that finds no method is logged too,
    // and nested calls follow their caller.
    if (s_CallLog && method != "toString") s_CallLog->calls.push_back(describe());
    // Null fits several parameter types, so more than one overload may accept it; the one added
    // earliest wins.
    for (const Body::Method& candidate : body().methods) {
        // The method runs as a copy, because it may replace itself or drop the last handle on its object.
        if (candidate.name == method && candidate.Accepts(arguments)) return Function(candidate.function)(arguments);
    }
    throw AndroidError("No such Android method: " + describe());
}

std::string AndroidValue::ToString() const {
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::same_as<T, AndroidArray>)
                return "[" + Describe(value) + "]";
            else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
                return fmt::format("{}", value);
            else
                return Describe(value);
        },
        m_Value);
}

AndroidCallLog::AndroidCallLog() : m_Outer(std::exchange(s_CallLog, this)) {}

AndroidCallLog::~AndroidCallLog() {
    // Logs nest like a stack, so they must be destroyed in the reverse order of their making.
    s_CallLog = m_Outer;
}
