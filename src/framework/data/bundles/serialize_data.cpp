#include "framework/data/bundles/serialize_data.h"

#include "base/nrbf.h"

#include <fmt/format.h>

namespace Brask {
namespace {

constexpr const char* kRootClass = "Brask.AssetDataPackage+SerializeData";
constexpr const char* kUnitClass = "Brask.ABUnit";
constexpr const char* kEntryClass = "Brask.AssetData";

const Nrbf::Object& ObjectOf(const Nrbf::Value& value, std::string_view className) {
    const auto& object = value.As<Nrbf::Object>();
    if (object.className != className) throw std::runtime_error("unexpected class");
    return object;
}

std::string TextOf(const Nrbf::Value& value) {
    return value.isNull() ? "" : value.As<std::string>();
}

template <class T>
std::vector<T> ListOf(const Nrbf::Value& value, T (*read)(const Nrbf::Value&)) {
    std::vector<T> list;
    if (!value.isNull())
        for (const Nrbf::Value& item : value.As<Nrbf::Array>().items) list.push_back(read(item));
    return list;
}

ABUnit ReadUnit(const Nrbf::Value& value) {
    const Nrbf::Object& unit = ObjectOf(value, kUnitClass);
    return {TextOf(unit["abName"]), ListOf(unit["abDepends"], TextOf), TextOf(unit["md5"]),
            unit["buildTime"].As<std::int64_t>(), unit["fileSize"].As<std::int32_t>()};
}

AssetData ReadEntry(const Nrbf::Value& value) {
    const Nrbf::Object& entry = ObjectOf(value, kEntryClass);
    return {TextOf(entry["m_AssetName"]), entry["m_AbIndex"].As<std::int32_t>(),
            static_cast<eResType>(entry["m_AssetType"].As<std::int16_t>())};
}

Nrbf::Object WriteUnit(const ABUnit& unit) {
    Nrbf::Array depends{{}, {}, unit.abDepends.empty()};
    for (const std::string& name : unit.abDepends) depends.items.push_back({name});
    return {kUnitClass,
            {"abName", "abDepends", "md5", "buildTime", "fileSize"},
            {{unit.abName}, {depends}, {unit.md5}, {unit.buildTime}, {unit.fileSize}}};
}

Nrbf::Object WriteEntry(const AssetData& entry) {
    return {kEntryClass,
            {"m_AssetName", "m_AbIndex", "m_AssetType"},
            {{entry.assetName}, {entry.assetBundleIndex}, {static_cast<std::int16_t>(entry.assetType)}}};
}

} // namespace

std::string ABUnit::ToString() const {
    std::string text = fmt::format("ABName:{0}<{1}>-<{2}>-<{3}B>", abName, md5, buildTime, fileSize);
    for (const std::string& name : abDepends) text += fmt::format(" #:{0}", name);
    return text;
}

std::optional<SerializeData> SerializeData::Decode(std::string_view bytes) {
    const Nrbf::Value graph = Nrbf::Read(bytes);
    try {
        const Nrbf::Object& root = ObjectOf(graph, kRootClass);
        return SerializeData{TextOf(root["m_Key"]), ListOf(root["m_ABUnitArray"], ReadUnit),
                             ListOf(root["m_AssetDataArray"], ReadEntry), root["m_BuildTime"].As<std::int64_t>()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string SerializeData::Encode() const {
    Nrbf::Array units{kUnitClass, {}}, entries{kEntryClass, {}};
    for (const ABUnit& unit : m_ABUnitArray) units.items.push_back({WriteUnit(unit)});
    for (const AssetData& entry : m_AssetDataArray) entries.items.push_back({WriteEntry(entry)});
    return Nrbf::Write({kRootClass,
                        {"m_Key", "m_ABUnitArray", "m_AssetDataArray", "m_BuildTime"},
                        {{m_Key}, {units}, {entries}, {m_BuildTime}}},
                       "Brask");
}

} // namespace Brask
