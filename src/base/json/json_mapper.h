#pragma once

// Records to and from JSON, by their FIELDS.
//
// A field is a bool, a number, an enum (as its number), a text, a record, or a vector, optional or shared_ptr of those.
// Reading skips unknown members and leaves missing ones as the constructor made them; a value of the wrong kind throws.
// A record may add values that are written first and never read back, with `void WriteProperties(Json&) const`.

#include "base/args.h"
#include "base/fields.h"
#include "base/json/json.h"

#include <utility>

namespace JsonMapper {

template <class T>
concept IsVector = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::same_as<T, bool>)) {
        return static_cast<int64_t>(value);
    } else if constexpr (IsSharedPtr<T> || IsOptional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (IsVector<T>) {
        Json::Array elements;
        for (const typename T::value_type& element : value) elements.push_back(Write(element));
        return elements;
    } else if constexpr (HasFields<T>) {
        Json record = Json::Object();
        if constexpr (requires { value.WriteProperties(record); }) value.WriteProperties(record);
        const_cast<T&>(value).ListFields(
            [&](std::string_view name, const auto& field) { record.Set(name, Write(field)); });
        return record;
    } else {
        return Json(value);
    }
}

/// Null reads as an empty text or vector. It is left out of a list of records, so that no user of one need check.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.AsInteger())) throw JsonError("The JSON number is out of range");
        value = static_cast<T>(json.AsInteger());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (HasFields<T>) {
        value.ListFields([&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name)) Read(*member, field);
        });
    } else if (json.IsNull()) {
        value = T();
    } else if constexpr (IsSharedPtr<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(json, *value);
    } else if constexpr (IsOptional<T>) {
        Read(json, value.emplace());
    } else if constexpr (IsVector<T>) {
        value.clear();
        for (const Json& item : json.AsArray()) {
            if (IsSharedPtr<typename T::value_type> && item.IsNull()) continue;
            typename T::value_type element{};
            Read(item, element);
            value.push_back(std::move(element));
        }
    } else {
        value = json.AsString();
    }
}

template <class T>
std::string ToJson(const T& value) {
    return Write(value).ToString();
}

template <class T>
T ToObject(std::string_view text) {
    T value{};
    Read(Json::Parse(text), value);
    return value;
}

} // namespace JsonMapper
