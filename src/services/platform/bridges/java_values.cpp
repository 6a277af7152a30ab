/*
 * Builds the Java objects that the bridges pass to their SDKs, and reads JSON back from one. Lists
 * and text maps are filled entry by entry, while maps of mixed values box each value through
 * ToJavaObject first. JSON crosses in both directions as text, which the receiving side parses
 * again.
 */
#include "services/platform/bridges/java_values.h"

#include "base/console.h"
#include "base/text.h"
#include "engine/bridge/android.h"

namespace Brask::JavaValues {

AndroidObject ToJavaList(const TextList& texts) {
    AndroidObject list = Android::New("java.util.ArrayList");
    for (const std::string& text : texts) list.Call("add", text);
    return list;
}

// A HashMap keeps no order, so the order of the OrderedMap is lost on the Java side.
AndroidObject ToJavaHashMap(const TextMap& map) {
    AndroidObject result = Android::New("java.util.HashMap");
    for (const auto& [key, text] : map) result.Call("put", key, text);
    return result;
}

AndroidObject ToJavaHashMap(const ValueMap& map) {
    AndroidObject result = Android::New("java.util.HashMap");
    for (const auto& [key, value] : map) {
        // A null object tests false, which is how an unsupported value drops out alone. A null
        // value throws instead, and the whole map is lost.
        if (const AndroidObject boxed = ToJavaObject(value)) result.Call("put", key, boxed);
    }
    return result;
}

// The first type that fits decides. The int 7 reads as "7" and becomes an Integer; an enum member
// with value 1 and text "Gem" fails that comparison and goes on to the later checks.
AndroidObject ToJavaObject(const Arg& value) {
    if (value.IsNull()) throw BadArgument("Null cannot be boxed for Android");
    // An enum member also reads as an int, but not as its digits.
    if (value.Is<int>() && value.ToString() == std::to_string(value.As<int>()))
        return Android::New("java.lang.Integer", value.As<int>());
    if (value.Is<int64_t>()) return Android::New("java.lang.Long", value.As<int64_t>());
    if (value.Is<float>()) return Android::New("java.lang.Float", value.As<float>());
    if (value.Is<double>()) return Android::New("java.lang.Double", value.As<double>());
    if (value.Is<std::string>()) return Android::New("java.lang.String", value.As<std::string>());
    if (value.Is<bool>()) return Android::New("java.lang.Integer", value.As<bool>() ? 1 : 0);
    Console::Info("不支持加入" + value.ToString() + "类型,此kv对被丢弃");
    return {};
}

// Java's JSONObject constructor parses the text and throws unless it holds an object.
AndroidObject AndroidJavaJsonObject(const Json& object) {
    return Android::New("org.json.JSONObject", object.ToString());
}

std::optional<Json> jsonObjectFromJava(const AndroidObject& object) {
    const auto text = object.Call<std::string>("toString");
    // Blank text is not valid JSON, so it is turned into a null value instead of being parsed. The
    // text "null" ends the same way, while "{}" gives an empty object.
    const Json parsed = Trim(text).empty() ? Json() : Json::Parse(text);
    if (parsed.IsNull()) return std::nullopt;
    return Json(parsed.AsObject());
}

} // namespace Brask::JavaValues
