// Settings written as XML (a ".asset" file). The root's tag is the class and its attributes are the class's `FIELDS`.
// A field that is a record is a child element of its name; a list of records is one such child for each item.
//
//     <AppConfig appMode="ReleaseMode"><debugSetting dumpToFile="false"/></AppConfig>
#pragma once

#include "base/fields.h"
#include "base/type_name.h"
#include "base/xml.h"
#include "engine/assets/asset.h"

struct DataAsset {
    XmlElement root;
};

template <HasFields Record>
void ReadFields(const XmlElement& element, Record& record);

/// Each answers whether a field of that type can be written in that form.
namespace DataFields {

template <class T>
bool FromAttribute(const XmlElement& element, const std::string& name, T& field) {
    if constexpr (ParsableField<T>) field = element.Get<T>(name);
    return ParsableField<T>;
}

template <class T>
bool FromChild(const XmlElement& child, T& field) {
    if constexpr (HasFields<T>) ReadFields(child, field);
    return HasFields<T>;
}

template <HasFields T>
bool FromChild(const XmlElement& child, std::vector<T>& list) {
    return FromChild(child, list.emplace_back());
}

} // namespace DataFields

template <HasFields Record>
void ReadFields(const XmlElement& element, Record& record) {
    for (const XmlElement::Attribute& attribute : element.attributes) {
        bool wasRead = false;
        record.ListFields([&](std::string_view name, auto& field) {
            if (IsSpellingOf(attribute.name, name)) wasRead = DataFields::FromAttribute(element, attribute.name, field);
        });
        if (!wasRead) element.Fail("it has no attribute " + attribute.name);
    }
    for (const XmlElement& child : element.children) {
        bool wasRead = false;
        record.ListFields([&](std::string_view name, auto& field) {
            if (IsSpellingOf(child.tag, name)) wasRead = DataFields::FromChild(child, field);
        });
        if (!wasRead) child.Fail(element.tag + " has no such record");
    }
}

/// A new `T` with the asset's values, the caller's to change. Null when the asset is missing or is not a `T`.
template <HasFields T>
std::shared_ptr<T> CopyOf(const Asset& asset) {
    const auto data = asset.As<DataAsset>();
    if (!data || data->root.tag != TypeName(typeid(T))) return nullptr;
    const auto copy = std::make_shared<T>();
    ReadFields(data->root, *copy);
    return copy;
}
