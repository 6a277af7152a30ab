#pragma once

// What the SDKs' stand-ins are made of.

#include "engine/bridge/android.h"

namespace Device {

using String = std::string;

/// Gives `object` methods that take exactly these arguments and keep nothing. `AndroidCallLog` still sees the calls.
template <class... Arguments>
void Accept(const AndroidObject& object, std::initializer_list<const char*> methods) {
    for (const char* method : methods) object.On(method, [](const Arguments&...) {});
}

/// Defines a class whose static "getInstance" always answers the object returned here.
inline AndroidObject DefineInstance(const String& className) {
    const AndroidObject instance = AndroidObject::Implement(className);
    Android::Define(className).On("getInstance", [instance] { return instance; });
    return instance;
}

/// Calls a method of the game's listener in a later frame.
void Answer(const AndroidObject& listener, const char* method, const auto&... arguments) {
    Android::Post([=] { listener.Call(method, arguments...); });
}

} // namespace Device
