#pragma once

// The one door to Android classes, by name. The game's adapters call through it, and src/device answers behind it.
//
//     const AndroidObject ad = Android::New("com.example.Ad", Android::CurrentActivity());
//     ad.Call("setListener", AndroidObject::Implement("com.example.Listener").On("onLoaded", [](int code) { ... }));
//     const bool ready = ad.Call<bool>("isReady");

#include "engine/bridge/android_object.h"

namespace Android {

/// The engine's own class, whose static field "currentActivity" holds the activity.
inline constexpr const char* PLAYER_CLASS = "com.moxhaven.engine.Player";
/// The engine's door to run-time permissions: "isGranted"(activity, name) and "request"(activity, names, receiver).
inline constexpr const char* PERMISSIONS_CLASS = "com.moxhaven.engine.Permissions";
/// Its door to the clipboard: "setText"(text) and "getText"().
inline constexpr const char* CLIPBOARD_CLASS = "com.moxhaven.engine.Clipboard";
/// A class's constructors are its methods of this name; each returns the new object.
inline constexpr const char* CONSTRUCTOR = "<init>";

/// Whether anything answers behind the door. Where it does, the game behaves as on a phone.
bool IsPresent();

/// The class of that name: its methods and fields are the static ones. Throws when there is none.
AndroidObject Class(std::string_view name);

template <class... Arguments>
AndroidObject New(std::string_view className, const Arguments&... arguments) {
    return Class(className).Call<AndroidObject>(CONSTRUCTOR, arguments...);
}

AndroidObject CurrentActivity();

/// Lets the Android side reach a scene object by its name: each message calls a method of `receiver` with one text.
void SetMessageReceiver(std::string objectName, AndroidObject receiver);

// For the answering side.

/// The class of that name, made empty if it is new.
AndroidObject Define(const std::string& name);
/// Runs `answer` in a later frame, after the answers posted before it.
void Post(std::function<void()> answer);
/// Delivered like `Post`; a message that finds no receiver is dropped with a warning.
void SendMessage(std::string objectName, std::string method, std::string text);
/// Forgets every class and receiver.
void Reset();

} // namespace Android
