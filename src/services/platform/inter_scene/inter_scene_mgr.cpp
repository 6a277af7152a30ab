/*
 * Starts the scene SDK, makes one handler per table row and lends those handlers to the features
 * that are switched on. Scene events from the SDK go to analytics under a prefixed name. The sign
 * feature sends a running count to the SDK, and the answer comes back later through a mission
 * listener, which stores it and may open a dialog. The other feature remembers in the preferences
 * that its dialog has had its turn. `InterSceneMgr::Init` has to run first, because the features
 * get their handlers from it.
 */
#include "services/platform/inter_scene/inter_scene_mgr.h"

#include "engine/bridge/android.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/log.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/bridges/main_thread.h"
#include "services/platform/inter_scene/inter_scene_table.h"
#include "services/platform/startup/sdk_config.h"
#include "services/platform/startup/sdk_event_id.h"

namespace Brask {
namespace {

// Turns a scene event into an analytics event with text parameters. For example, name "click",
// value "3" and a map of a="x", b="" give "scene_click" with event_value="3" and a="x", as empty
// keys and texts are skipped. A null map adds nothing, and a map entry called "event_value"
// replaces the value set first.
void ForwardToAnalytics(const std::string& name, const std::string& value, const AndroidObject& map) {
    Log::i("Scene event {0}: {1}", name, value);
    TextMap parameters{{"event_value", value}};
    for (const AndroidValue& entry : map ? map.Call<AndroidArray>("keySet") : AndroidArray()) {
        const auto key = entry.As<std::string>();
        const auto text = map.Call<std::string>("get", key);
        if (key.empty() || text.empty()) continue;
        Log::i("mapValue: {0}-{1}", key, text);
        parameters[key] = text;
    }
    DataAnalysisMgr::S().CustomEventDic("scene_" + name, parameters);
}

// An empty id is logged, but the handler is still made. The last return serves `FloatScene`, the
// one kind that uses the row's width and height.
std::shared_ptr<IInterSceneHandler> NewHandler(const TDInterScene& row) {
    const auto type = ParseEnum<InterSceneType>(row.interSceneType);
    if (row.iDAndroid.empty()) Log::e("{0} scene id is null", row.key);
    if (type == InterSceneType::NativeScene) return std::make_shared<NativeSceneHandler>(row.iDAndroid);
    if (type == InterSceneType::DialogScene) return std::make_shared<DialogSceneHandler>(row.iDAndroid);
    return std::make_shared<FloatSceneHandler>(row.iDAndroid, row.width, row.height);
}

AndroidObject SignMissionListenerAdapter(Delegate<void(int, const AndroidObject&)> missionCallback) {
    return AndroidObject::Implement("com.moxhaven.sdk.scenes.MissionListener")
        .On("update", ForMainThread(std::move(missionCallback)));
}

} // namespace

void InterSceneMgr::Init(const std::string& userId, const std::string& uuId) {
    const SDKConfig& config = SDKConfig::S();
    const AndroidObject sdk = Android::Class("com.moxhaven.sdk.scenes.Manager");
    const Delegate<void(const std::string&, const std::string&, const AndroidObject&)> forward = &ForwardToAnalytics;
    // The listener is attached before "init" so that events raised while the SDK starts can be
    // forwarded too.
    sdk.Call("addEventListener",
             AndroidObject::Implement("com.moxhaven.sdk.scenes.EventListener").On("onEvent", ForMainThread(forward)));
    sdk.Call("init", config.adsConfig.mediationAdsConfig.appIDAndroid, userId, uuId);

    // The map owns the handlers; the features below only receive references to them.
    for (const TDInterScene* row : TDInterSceneTable::dataList()) interSceneHandlers.Add(row->key, NewHandler(*row));

    using namespace InterSceneKey;
    // The lookup runs only for a feature that is switched on, so the table may lack the scenes of
    // one that is off.
    const auto scene = [this](const char* key) -> IInterSceneHandler& { return *interSceneHandlers.At(key); };
    if (config.interSceneConfig.cclOpen) InterSceneCclMgr::S().Init(scene(ccl_float), scene(ccl_dialog));
    if (config.interSceneConfig.signOpen)
        InterSceneSignMgr::S().Init(scene(sign_float), scene(sign_dialog), scene(sign_native));

    Log::i("Init[InterSceneMgr]");
    // Sent last, so receivers find the handlers made and the enabled features started.
    EventSystem::S().Send(SDKEventID::OnInterSceneInit);
}

void InterSceneSignMgr::Init(IInterSceneHandler& floatSceneHandler, IInterSceneHandler& dialogSceneHandler,
                             IInterSceneHandler& nativeSceneHandler) {
    Log::i("Init[InterSceneSignMgr]");
    // These casts throw `std::bad_cast` for a handler of the wrong kind, and they all come before
    // the first load.
    signFloatSceneHandler = &dynamic_cast<FloatSceneHandler&>(floatSceneHandler);
    signDialogSceneHandler = &dynamic_cast<DialogSceneHandler&>(dialogSceneHandler);
    signNativeSceneHandler = &dynamic_cast<NativeSceneHandler&>(nativeSceneHandler);
    signDialogSceneHandler->Load();
    signNativeSceneHandler->Load();
    // The floating scene is not loaded here. Its listeners are only put in place, ready for a
    // `Load` made elsewhere.
    signFloatSceneHandler->GetFloatScene().Call(
        "setMissionListener", SignMissionListenerAdapter({this, &InterSceneSignMgr::OnMissionUpdate}));
    signFloatSceneHandler->OnLoaded.Add([] { EventSystem::S().Send(SDKEventID::OnSignFloatLoaded); });
}

// Ignores other missions. A null `info` clears the stored answer, so `GetSignNeedCount` gives -1
// again.
void InterSceneSignMgr::OnMissionUpdate(int taskId, const AndroidObject& info) {
    Log::i("sign update id:{0}", taskId);
    if (taskId != signTaskId) return;
    SetSignState(info ? std::optional(MissionInfo{info.Get<int>("status"), info.Get<int>("gap")}) : std::nullopt);
}

void InterSceneSignMgr::SetSignState(const std::optional<MissionInfo>& info) {
    m_SignMissionInfo = info;
    if (!info) return;
    Log::i("sign state :{0}-need:{1}", info->status, info->gap);
    // With status 1 the dialog is asked to show, which has no effect if it has not loaded yet.
    if (info->status == signDailyFinishState) ShowSignDialogScene();
}

// Only sends the request. The answer arrives through `OnMissionUpdate`, so the stored state is
// still the old one when this returns.
void InterSceneSignMgr::FetchSignMissionStatus(int count) {
    if (!signFloatSceneHandler || !signFloatSceneHandler->isLoaded()) return;
    Log::i("sign fetch mission");
    signFloatSceneHandler->GetFloatScene().Call("fetchMissionStatus", signTaskId, count);
}

// Sends the new total, not the step: with 2 counted, a delta of 1 fetches with 3. A total that
// could not be sent before the scene loaded is therefore covered by the next call. Once the status
// is above 0 the count still grows, but nothing more is fetched.
void InterSceneSignMgr::AddSignRedpackCount(int delta) {
    dailyLevelRedpackCount += delta;
    if (!m_SignMissionInfo || m_SignMissionInfo->status <= 0) FetchSignMissionStatus(dailyLevelRedpackCount);
}

void InterSceneCclMgr::Init(IInterSceneHandler& floatSceneHandler, IInterSceneHandler& dialogSceneHandler) {
    Log::i("Init[InterSceneCclMgr]");
    cclFloatSceneHandler = dynamic_cast<FloatSceneHandler*>(&floatSceneHandler);
    cclDialogSceneHandler = &dynamic_cast<DialogSceneHandler&>(dialogSceneHandler);
    cclDialogSceneHandler->Load();
}

void InterSceneCclMgr::CheckDailogSceneShow(bool canshow) {
    // A key that was never written reads as -1 and counts as not shown. The 1 stored below is not
    // negative, so it blocks later calls, also after a restart, until `ResetDailyData` runs.
    if (!canshow || Preferences::GetInt(m_DialogShowKey, -1) >= 0) return;
    if (cclDialogSceneHandler) cclDialogSceneHandler->Show();
    Preferences::SetInt(m_DialogShowKey, 1);
}

void InterSceneCclMgr::ResetDailyData() {
    // Puts back the same value that a missing key reads as.
    Preferences::SetInt(m_DialogShowKey, -1);
}

} // namespace Brask
