#pragma once

// Interactive reward scenes and the two features that use them. The game does not start them.

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "framework/runtime/core/singleton.h"
#include "services/platform/inter_scene/scene_handlers.h"

namespace Brask {

NAMED_ENUM(InterSceneType, FloatScene, DialogScene, NativeScene)

namespace InterSceneKey {
inline constexpr const char* ccl_float = "ccl_float";
inline constexpr const char* ccl_dialog = "ccl_dialog";
inline constexpr const char* sign_float = "sign_float";
inline constexpr const char* sign_dialog = "sign_dialog";
inline constexpr const char* sign_native = "sign_native";
} // namespace InterSceneKey

/// Starts the SDK, makes a handler for each row of `TDInterSceneTable`, and starts the features that are switched on.
class InterSceneMgr : public TSingleton<InterSceneMgr> {
public:
    /// Throws for an unknown kind, and for a feature whose scenes are missing or of the wrong kind.
    void Init(const std::string& userId, const std::string& uuId);

    OrderedMap<std::string, std::shared_ptr<IInterSceneHandler>> interSceneHandlers;
};

struct MissionInfo {
    int status = 0;
    /// How much progress is still missing.
    int gap = 0;
};

/// A daily mission that the SDK counts. Finishing it shows a dialog.
class InterSceneSignMgr : public TSingleton<InterSceneSignMgr> {
public:
    static constexpr int signTaskId = 1, signDailyFinishState = 1;

    void Init(IInterSceneHandler& floatSceneHandler, IInterSceneHandler& dialogSceneHandler,
              IInterSceneHandler& nativeSceneHandler);
    void SetSignState(const std::optional<MissionInfo>& info);
    void ShowSignDialogScene() { signDialogSceneHandler->Show(); }
    /// Does nothing until the floating scene has loaded.
    void FetchSignMissionStatus(int count);
    void AddSignRedpackCount(int delta);
    /// -1 until the SDK has answered.
    int GetSignNeedCount() const { return m_SignMissionInfo ? m_SignMissionInfo->gap : -1; }

    Ref<FloatSceneHandler> signFloatSceneHandler;
    Ref<DialogSceneHandler> signDialogSceneHandler;
    Ref<NativeSceneHandler> signNativeSceneHandler;
    int dailyLevelRedpackCount = 0;

private:
    void OnMissionUpdate(int taskId, const AndroidObject& info);

    std::optional<MissionInfo> m_SignMissionInfo;
};

/// A dialog that shows once, until it is reset.
class InterSceneCclMgr : public TSingleton<InterSceneCclMgr> {
public:
    void Init(IInterSceneHandler& floatSceneHandler, IInterSceneHandler& dialogSceneHandler);
    void CheckDailogSceneShow(bool canshow);
    void ResetDailyData();

    Ref<FloatSceneHandler> cclFloatSceneHandler;
    Ref<DialogSceneHandler> cclDialogSceneHandler;

private:
    static constexpr const char* m_DialogShowKey = "has_show_float_dialog_scene";
};

} // namespace Brask
