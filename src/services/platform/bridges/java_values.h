#pragma once

// Lists, maps, JSON and single values in the form that Android code takes.

#include "base/args.h"
#include "base/json/json.h"
#include "base/ordered_map.h"
#include "engine/bridge/android_object.h"

namespace Brask {

using TextList = std::vector<std::string>;
using TextMap = OrderedMap<std::string, std::string>;
using ValueMap = OrderedMap<std::string, Arg>;

namespace JavaValues {

AndroidObject ToJavaList(const TextList& texts);
AndroidObject ToJavaHashMap(const TextMap& map);
/// Leaves out the entries that `ToJavaObject` has no form for.
AndroidObject ToJavaHashMap(const ValueMap& map);
/// Boxes a number, a text or a bool (as 1 or 0). Anything else is logged and gives null; a null value throws.
AndroidObject ToJavaObject(const Arg& value);

AndroidObject AndroidJavaJsonObject(const Json& object);
/// Nothing for an empty or null text; throws for JSON that is no object.
std::optional<Json> jsonObjectFromJava(const AndroidObject& object);

} // namespace JavaValues
} // namespace Brask
