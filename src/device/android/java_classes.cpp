/*
 * Gives the game the few Java classes it builds and reads through the bridge. A constructor makes
 * an object whose methods are lambdas over a value or a shared pointer, so the contents live on
 * with the methods that hold them. Lists and arrays share one implementation, and the static "set"
 * of the array class works by calling the array object's own.
 */
#include "device/android/android_system.h"

#include "base/json/json.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "engine/bridge/android.h"

namespace Device {
namespace {

using Android::CONSTRUCTOR;

// The constructor's lambda keeps className and getter as bare pointers and reads them at each
// construction, so both must be string literals or live as long.
template <class T>
void DefineBox(const char* className, const char* getter) {
    Android::Define(className).On(CONSTRUCTOR, [=](T value) -> AndroidObject {
        return AndroidObject::Implement(className).On(getter, [value] { return value; }).On("toString", [value] {
            return AndroidValue(value).ToString();
        });
    });
}

// The Java array passes its length and has its places from the start: with length 3, "set" can
// reach 0 to 2 without an "add". The ArrayList passes 0 and grows.
AndroidObject NewList(const char* className, int length) {
    const auto items = std::make_shared<AndroidArray>(length);
    return AndroidObject::Implement(className)
        .On("add",
            [items](const AndroidValue& item) {
                items->push_back(item);
                return true;
            })
        .On("get", [items](int index) { return items->at(index); })
        .On("set", [items](int index, const AndroidValue& item) { items->at(index) = item; })
        .On("size", [items] { return static_cast<int>(items->size()); })
        .On("toString", [items] { return AndroidValue(*items).ToString(); });
}

/// Keys are told apart by their texts, and keep the order in which they were put.
AndroidObject NewHashMap() {
    const auto entries = std::make_shared<OrderedMap<std::string, AndroidValue>>();
    // "put" answers the value it replaced, as in Java; for a new key that is a default
    // AndroidValue, which operator[] has just made.
    return AndroidObject::Implement("java.util.HashMap")
        .On("put", [entries](const AndroidValue& key,
                             const AndroidValue& value) { return std::exchange((*entries)[key.ToString()], value); })
        .On("get", [entries](const AndroidValue& key) { return entries->ValueOr(key.ToString()); })
        .On("keySet", [entries] { return entries->Keys(); })
        .On("size", [entries] { return entries->size(); })
        .On("toString", [entries] {
            std::vector<std::string> pairs;
            for (const auto& [key, value] : *entries) pairs.push_back(key + "=" + value.ToString());
            return "{" + Join(pairs, ", ") + "}";
        });
}

AndroidObject NewJsonObject(const std::string& text) {
    const auto json = std::make_shared<Json>(Json::Parse(text).AsObject());
    return AndroidObject::Implement("org.json.JSONObject")
        .On("put", [json](const std::string& name, const std::string& value) { json->Set(name, value); })
        .On("toString", [json] { return json->ToString(); });
}

} // namespace

void InstallJavaClasses() {
    DefineBox<int>("java.lang.Integer", "intValue");
    DefineBox<int64_t>("java.lang.Long", "longValue");
    DefineBox<float>("java.lang.Float", "floatValue");
    DefineBox<double>("java.lang.Double", "doubleValue");
    DefineBox<std::string>("java.lang.String", "intern");

    Android::Define("java.util.ArrayList").On(CONSTRUCTOR, [] { return NewList("java.util.ArrayList", 0); });
    Android::Define("java.util.HashMap").On(CONSTRUCTOR, NewHashMap);
    // The constructors are told apart by their arguments; the one without any starts from an empty
    // object.
    Android::Define("org.json.JSONObject").On(CONSTRUCTOR, NewJsonObject).On(CONSTRUCTOR, [] {
        return NewJsonObject("{}");
    });
    Android::Define("java.lang.reflect.Array")
        .On("newInstance",
            [](const AndroidObject& /*elementClass*/, int length) { return NewList("java.lang.Object[]", length); })
        .On("set",
            [](const AndroidObject& array, int index, const AndroidValue& item) { array.Call("set", index, item); });
}

} // namespace Device
