/*
 * Writes Json to files as plain text, enciphered text or XML, and reads JSON text back. The
 * header's templates convert between records and Json, so nothing here knows a record's type. A
 * read goes from a ByteSource through optional deciphering and parsing to the `map` callback.
 */
#include "framework/runtime/save/serialize_helper.h"

#include "base/files.h"
#include "base/xml.h"
#include "framework/runtime/core/runner.h"
#include "framework/runtime/save/encrypt_util.h"

#include <istream>
#include <iterator>

namespace Brask::SerializeHelper {
namespace {

bool Refuse(std::string_view warning) {
    Log::w(warning);
    return false;
}

// {"a":1,"b":[2,null]} under the tag R becomes R holding a with text 1 and b with two item
// elements, the second empty. Null fields are dropped, but null array items stay, so that the
// others keep their positions.
XmlElement ToXml(const std::string& tag, const Json& json) {
    XmlElement element{.tag = tag};
    if (json.IsObject()) {
        for (const auto& [name, value] : json.AsObject()) {
            if (!value.IsNull()) element.children.push_back(ToXml(name, value));
        }
    } else if (json.IsArray()) {
        for (const Json& item : json.AsArray()) element.children.push_back(ToXml("item", item));
    } else if (!json.IsNull()) {
        // A string is taken raw, since ToString would give it JSON quotes.
        element.text = json.IsString() ? json.AsString() : json.ToString();
    }
    return element;
}

} // namespace

// One instance for the whole program, created at the first call. Changes apply to the reads and
// writes that follow.
CipherSettings& cipherSettings() {
    static CipherSettings settings;
    return settings;
}

bool WriteJson(const std::string& path, const Json& json, bool encry) {
    if (path.empty()) return Refuse("SerializeJson Without Valid Path.");
    if (json.IsNull()) return Refuse("SerializeJson obj is Null.");
    const std::string text = json.ToString();
    Files::WriteSafely(path,
                       encry ? EncryptUtil::AesStr(text, cipherSettings().keyText, cipherSettings().ivText) : text);
    return true;
}

bool WriteXml(const std::string& path, const Json& json, const std::string& rootName) {
    if (path.empty()) return Refuse("SerializeXML Without Valid Path.");
    if (json.IsNull()) return Refuse("SerializeXML obj is Null.");
    Files::WriteSafely(path, ToXml(rootName, json).ToXml());
    return true;
}

// The try covers the whole body, so an exception from the source, the cipher, the parser or `map`
// is logged and gives false. `map` may have filled part of a record by then, which the header's
// templates discard on false.
bool ReadJson(const ByteSource& source, bool encry, const Delegate<void(const Json&)>& map) try {
    const std::string text = source().value_or("");
    if (text.empty()) return false;
    map(Json::Parse(encry ? EncryptUtil::UnAesStr(text, cipherSettings().keyText, cipherSettings().ivText) : text));
    return true;
} catch (const std::exception& exception) {
    Log::e(exception.what());
    return Refuse("DeserializeJson Failed!");
}

// The file is read when the source is called, not here.
ByteSource FileSource(std::string path) {
    if (!path.empty()) return [path = std::move(path)] { return Files::ReadIfPresent(path); };
    Log::w("DeserializeJson Without Valid Path.");
    return nullptr;
}

// The source keeps only the pointer, so the stream must outlive it. A call reads to the end,
// leaving nothing for a second one.
ByteSource StreamSource(std::istream* stream) {
    if (stream) return [stream] { return std::string(std::istreambuf_iterator<char>(*stream), {}); };
    Log::w("DeserializeJson Failed!");
    return nullptr;
}

} // namespace Brask::SerializeHelper
