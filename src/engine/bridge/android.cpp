/*
 * Keeps two tables by name: the Android classes that can be called, and the receivers of messages
 * from the Android side. The answering side fills the first with Define, and calls find their
 * class there. Messages go the other way, through Scene::Post, and look up their receiver on
 * arrival.
 */
#include "engine/bridge/android.h"

#include "base/console.h"
#include "engine/scene/scene.h"

#include <map>

namespace Android {
namespace {

// `std::less<>` lets `Class` search by `string_view` without building a string.
std::map<std::string, AndroidObject, std::less<>> s_Classes, s_Receivers;

} // namespace

bool IsPresent() {
    return s_Classes.contains(PLAYER_CLASS);
}

AndroidObject Class(std::string_view name) {
    const auto found = s_Classes.find(name);
    if (found == s_Classes.end()) throw AndroidError("No such Android class: " + std::string(name));
    return found->second;
}

AndroidObject CurrentActivity() {
    return Class(PLAYER_CLASS).Get<AndroidObject>("currentActivity");
}

void SetMessageReceiver(std::string objectName, AndroidObject receiver) {
    s_Receivers[std::move(objectName)] = std::move(receiver);
}

AndroidObject Define(const std::string& name) {
    // An existing class is kept, so defining a name twice does not replace it.
    return s_Classes.try_emplace(name, AndroidObject::Implement(name)).first->second;
}

void Post(std::function<void()> answer) {
    Scene::Post(std::move(answer));
}

void SendMessage(std::string objectName, std::string method, std::string text) {
    Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        // Looked up when the message runs, so a receiver set after sending still gets it. An
        // unknown name adds an empty object, which the next line turns away.
        const AndroidObject receiver = s_Receivers[objectName];
        if (receiver && receiver.HasMethod(method)) return receiver.Call(method, text);
        Console::Warning("Nothing receives the Android message " + objectName + "." + method);
    });
}

void Reset() {
    // `IsPresent` is false from here until the player class is defined again.
    s_Classes.clear();
    s_Receivers.clear();
}

} // namespace Android
