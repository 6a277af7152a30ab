#pragma once

// Records to files and back. A save file is the record's JSON, or the Base64 of that JSON enciphered.
// Writing replaces a file whole or not at all, and its failures reach the caller. Reading logs them and answers null.

#include "base/json/json_mapper.h"
#include "base/type_name.h"

#include <iosfwd>

namespace Brask::SerializeHelper {

/// The two texts from which the cipher's key and IV are derived. A save opens only with those it was written with.
struct CipherSettings {
    std::string keyText = "plumbravoqt";
    std::string ivText = "tenmagolirp";
};
CipherSettings& cipherSettings();

// The work behind the templates below.
using ByteSource = Delegate<std::optional<std::string>()>;
bool WriteJson(const std::string& path, const Json& json, bool encry);
bool WriteXml(const std::string& path, const Json& json, const std::string& rootName);
/// Whether `source` gave any bytes, and `map` took what they hold.
bool ReadJson(const ByteSource& source, bool encry, const Delegate<void(const Json&)>& map);
ByteSource FileSource(std::string path);
ByteSource StreamSource(std::istream* stream);

template <class T>
bool SerializeJson(const std::string& path, const T& obj, bool encry) {
    return WriteJson(path, JsonMapper::Write(obj), encry);
}

template <class T>
std::shared_ptr<T> DeserializeJsonFrom(const ByteSource& source, bool encry) {
    std::shared_ptr<T> record;
    return ReadJson(source, encry, [&](const Json& json) { JsonMapper::Read(json, record); }) ? record : nullptr;
}

/// A missing or empty file is null without a message.
template <class T>
std::shared_ptr<T> DeserializeJson(const std::string& path, bool encry) {
    return DeserializeJsonFrom<T>(FileSource(path), encry);
}

/// Starts from the record of `start` and reads onto it what can be read (`JsonMapper::ReadLeniently`), so that a
/// value that cannot be read keeps the one from `start`. Null, as `DeserializeJson`, when the file holds no record.
template <class T>
std::shared_ptr<T> DeserializeJsonOnto(const std::string& path, bool encry, const Json& start,
                                       JsonMapper::Unreadables& unreadable) {
    const auto record = std::make_shared<T>();
    const auto map = [&](const Json& json) {
        if (!json.IsObject()) throw JsonError("The save holds no record");
        JsonMapper::Read(start, *record);
        JsonMapper::ReadLeniently(json, *record, unreadable);
    };
    return ReadJson(FileSource(path), encry, map) ? record : nullptr;
}

template <class T>
std::shared_ptr<T> DeserializeJson(std::istream* stream, bool encry) {
    return DeserializeJsonFrom<T>(StreamSource(stream), encry);
}

/// One element a field, under a root named after the class.
template <class T>
bool SerializeXML(const std::string& path, const std::shared_ptr<T>& obj) {
    return WriteXml(path, JsonMapper::Write(obj), TypeName(typeid(T)));
}

} // namespace Brask::SerializeHelper
