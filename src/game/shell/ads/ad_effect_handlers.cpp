/*
 * Runs the effects that ads grant and finds the handler for an ad type. A timed effect starts from
 * `Handle` or, after a restart, from `Init`; it then registers with `TimeUpdateMgr`, counts its
 * ticks and ends through `OnFinished`. Its start time and total length are kept in `Preferences`
 * for as long as it runs, which is what lets `Init` resume it.
 */
#include "game/shell/ads/ad_effect_handlers.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/type_name.h"
#include "engine/host/preferences.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "framework/runtime/timing/play_clock.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/time_update_mgr.h"

namespace Moxhaven::Game {
namespace {

constexpr int kLongestExtendedSeconds = 120;

} // namespace

void InstantMethodAdHandler::Handle(const Args& args) {
    if (!args.empty()) args[0].TryGet<Action>().value_or(nullptr)();
}

void PersistentlyAdEffectHandler::Init() {
    // The keys depend on the final class through `GetID`, which a base constructor could not see
    // yet, so they are built here and again in `Handle`.
    ResetKey();
    StartAdEffectBySavedData();
}

std::string PersistentlyAdEffectHandler::GetID() const {
    // This name is also the stem of the saved keys. Renaming a class loses its running effect, and
    // two handlers of one class would share a single saved effect.
    return ReplaceAll(QualifiedTypeName(typeid(*this)), "::", ".");
}

void PersistentlyAdEffectHandler::ResetKey() {
    m_AdEffectStartTimeKey = GetID() + "StartTimeKey";
    m_AdEffectTotalTimeKey = GetID() + "TotalTimeKey";
}

void PersistentlyAdEffectHandler::Store(const std::string& startTime, int total) const {
    Preferences::SetString(m_AdEffectStartTimeKey, startTime);
    Preferences::SetInt(m_AdEffectTotalTimeKey, total);
}

void PersistentlyAdEffectHandler::StartAdEffectBySavedData() {
    const std::optional<DateTime> start = DateTime::TryParse(Preferences::GetString(m_AdEffectStartTimeKey));
    if (!start) return;
    const int64_t elapsed = TruncateToLong((PlayClock::Now() - *start).TotalSeconds());
    m_AdEffectTime = Preferences::GetInt(m_AdEffectTotalTimeKey);
    Log::i("init left time is: {0}", m_AdEffectLeftTime);
    // An effect that has run out is cleared, and so is one less than a second old or with a start
    // in the future, as after the clock was set back.
    if (elapsed < 1 || elapsed >= m_AdEffectTime) return Store("", 0);

    // Time away counts as used: a total of 30 seconds with 12 elapsed resumes at tick 12 with 18
    // left.
    m_CurTickCount = static_cast<int>(elapsed);
    m_AdEffectLeftTime = m_AdEffectTime - m_CurTickCount;
    StartAdEffect();
}

void PersistentlyAdEffectHandler::Handle(const Args& /*args*/) {
    ResetKey();
    // A running effect grows instead of starting again. At 10 seconds an ad, 110 becomes 120 and
    // stays there; for 1800 the capped sum is 120, so the larger 1800 is kept. The saved start
    // time still holds, so only the total is written.
    if (m_IsInAdEffect) {
        // An effect that began longer than the limit keeps its length.
        m_AdEffectTime = std::max(m_AdEffectTime, std::min(m_AdEffectTime + m_PerAddTime, kLongestExtendedSeconds));
        return Preferences::SetInt(m_AdEffectTotalTimeKey, m_AdEffectTime);
    }
    m_CurTickCount = 0;
    m_AdEffectTime = m_AdEffectLeftTime = m_PerAddTime;
    Store(PlayClock::Now().ToString(), m_AdEffectTime);
    StartAdEffect();
}

void PersistentlyAdEffectHandler::OnTick(int /*count*/) {
    m_AdEffectLeftTime = std::max(m_AdEffectTime - ++m_CurTickCount, 0);
}

void PersistentlyAdEffectHandler::StartAdEffect() {
    // Sharing ownership with the ticker is why the handler must already be held by a `shared_ptr`.
    TimeUpdateMgr::S().AddObserver(shared_from_this());
    m_IsInAdEffect = true;
    EventSystem::S().Send(EventID::OnStartAdEffect, m_AdType);
}

void PersistentlyAdEffectHandler::EndAdEffect() {
    // Removing the observer may release the last other owner, so this copy keeps the handler alive
    // until the method returns.
    const auto alive = shared_from_this();
    TimeUpdateMgr::S().RemoveObserver(this);
    m_CurTickCount = 0;
    m_IsInAdEffect = false;
    Store("", 0);
    EventSystem::S().Send(EventID::OnEndAdEffect, m_AdType);
}

void DoubleIncomeAdHandler::StartAdEffect() {
    // Set before the base class sends its event, so that listeners already see the doubled income;
    // `EndAdEffect` clears it first for the same reason.
    AdEffectParams::S().isInDoubleIncomeAdEnhance = true;
    PersistentlyAdEffectHandler::StartAdEffect();
}

void DoubleIncomeAdHandler::EndAdEffect() {
    AdEffectParams::S().isInDoubleIncomeAdEnhance = false;
    PersistentlyAdEffectHandler::EndAdEffect();
}

// With two handlers for one type, the one added first is used. A miss is logged, even when only
// the time left was asked for.
IAdEffectHandler* AdEffectHandleMgr::Find(AdType adType) const {
    const auto found = std::ranges::find(m_Handlers, adType, &IAdEffectHandler::GetAdType);
    if (found != m_Handlers.end()) return found->get();
    Log::e("Ad handler can't be found: {0}", adType);
    return nullptr;
}

void AdEffectHandleMgr::Handle(AdType adType, const Args& args) {
    if (IAdEffectHandler* handler = Find(adType)) handler->Handle(args);
}

float AdEffectHandleMgr::GetLeftTime(AdType adType) const {
    const IAdEffectHandler* handler = Find(adType);
    return handler ? handler->GetLeftTime() : -1;
}

} // namespace Moxhaven::Game
