/*
 * Plays scenes that report their events and draw nothing. Each constructed scene has a state of
 * its own, shared by its methods, and reports to the listener from "setListener"; mission progress
 * goes to a separate one. The game sets its listener, calls "load", waits for "onLoaded" and then
 * shows the scene.
 */
#include "device/platform/platform_sdks.h"
#include "device/stand_in.h"

namespace Device {
namespace {

/// How much progress finishes a mission.
constexpr int MISSION_TARGET = 3;

// Both listeners start empty and are not checked before an answer, so each has to be set before
// the methods that report to it.
struct SceneState {
    AndroidObject listener, missionListener;
    bool isReady = false;
};

void Load(const std::shared_ptr<SceneState>& state, const String& id) {
    // A failed load leaves isReady as it was.
    if (id.empty()) return Answer(state->listener, "onFailedToLoad", String("no such scene"));
    // Posted ahead of the answer, so that a listener asking "isReady" from within "onLoaded"
    // already gets true, while right after a first "load" it is still false.
    Android::Post([state] { state->isReady = true; });
    Answer(state->listener, "onLoaded");
}

AndroidObject NewScene(const String& className, const String& id) {
    const auto state = std::make_shared<SceneState>();
    const AndroidObject scene = AndroidObject::Implement(className);
    scene.On("setListener", [state](const AndroidObject& listener) { state->listener = listener; })
        .On("load", [state, id] { Load(state, id); })
        .On("isReady", [state] { return state->isReady; })
        .On("show", [state] { Answer(state->listener, "onShown"); })
        .On("notifyShown", [state] { Answer(state->listener, "onShown"); })
        .On("hide", [state] { Answer(state->listener, "onClosed"); })
        .On("handleClick", [state] { Answer(state->listener, "onClicked"); })
        .On("getNativeInfo", [id] { return id; })
        .On("setMissionListener", [state](const AndroidObject& listener) { state->missionListener = listener; })
        .On("fetchMissionStatus", [state](int taskId, int count) {
            const AndroidObject info = AndroidObject::Implement("MissionInfo");
            // With a target of 3, a count of 1 gives status 0 and gap 2, and a count of 3 gives
            // status 1 and gap 0. A count of 5 gives the same, as max keeps the gap from going
            // negative.
            info.Set("status", count >= MISSION_TARGET ? 1 : 0).Set("gap", std::max(0, MISSION_TARGET - count));
            Answer(state->missionListener, "update", taskId, info);
        });
    Accept<int, int>(scene, {"setSize"});
    Accept<int, int, int>(scene, {"setPositionRelative"});
    return scene;
}

} // namespace

void InstallInterScenes() {
    const AndroidObject manager = Android::Define("com.moxhaven.sdk.scenes.Manager");
    Accept<AndroidObject>(manager, {"addEventListener"});
    Accept<String, String, String>(manager, {"init"});
    for (const char* kind : {"FloatScene", "DialogScene", "NativeScene"}) {
        const String className = String("com.moxhaven.sdk.scenes.") + kind;
        Android::Define(className).On(Android::CONSTRUCTOR,
                                      [className](const String& id) { return NewScene(className, id); });
    }
}

} // namespace Device
