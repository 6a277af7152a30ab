/*
 * Takes ad offers from cool-down to screen. `AdTimeControl` wakes an offer, the ticker counts its
 * cool-down, and the finished item joins a queue that `OnUpdate` empties one at a time. Each shown
 * offer must be matched by a call to `CompleteAdPop`, or its place stays taken.
 */
#include "game/shell/ads/pop_ad_mgr.h"

#include "engine/scene/time.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/event_system.h"
#include "game/model/event_id.h"
#include "game/shell/gameplay/time_update_mgr.h"

namespace Moxhaven::Game {

void PopAdItemBase::StartCDTimeCounter(int start) {
    Log::i("Pop ad start counter: {0} Time:{1}", m_AdType, Time::time());
    m_TickCount = start;
    TimeUpdateMgr::S().AddObserver(shared_from_this());
}

void PopAdItemBase::OnFinished() {
    m_TickCount = 0;
    OnCDTimeOver();
}

void PopAdItemBase::OnCDTimeOver() {
    m_OnCDTimeOverCallback(shared_from_this());
    Log::i("Pop ad cd time over: {0} Time: {1}", m_AdType, Time::time());
}

void PopAdItemBase::ShowADUI() const {
    EventSystem::S().Send(EventID::OnShowPopAdUI, m_AdType);
    Log::i("Pop ad show ad ui: {0} Time: {1}", m_AdType, Time::time());
}

void PopAdMgr::AwakePopAd(AdType adType, int cdtime) {
    // The ticker owns the item for as long as it cools down.
    std::make_shared<PopAdItemBase>(adType, cdtime, PopAdItemBase::Callback{this, &PopAdMgr::OnSelfCDOver})
        ->StartCDTimeCounter(0);
}

void PopAdMgr::OnSelfCDOver(const std::shared_ptr<PopAdItemBase>& item) {
    // Compares pointers, so two separate items of one ad type can both wait.
    if (std::ranges::count(m_Waiting, item) == 0) m_Waiting.push_back(item);
}

void PopAdMgr::OnUpdate() {
    m_SharedCDTimeCounter += Time::deltaTime();
    // The counter runs on while nothing can be shown, so an offer that arrives after a quiet spell
    // needn't wait another five seconds.
    if (m_SharedCDTimeCounter < m_SharedCDTime || m_NowPopAdCount >= m_MaxShowAdCount || m_Waiting.empty()) return;
    const auto item = m_Waiting.front();
    m_Waiting.pop_front();
    m_SharedCDTimeCounter = 0;
    ++m_NowPopAdCount;
    item->ShowADUI();
}

void AdTimeControl::Position::Wake() {
    // `current` serves once and then falls back to `start`: the first place waits 60 seconds the
    // first time and 90 after that.
    PopAdMgr::S().AwakePopAd(offers[turn], std::exchange(current, start));
    turn = 1 - turn;
}

void AdTimeControl::StartPopAd() {
    for (Position& position : m_Positions) position.Wake();
}

void AdTimeControl::AddPositionTime(int pos, int time) {
    if (pos != 1 && pos != 2) return;
    Position& position = m_Positions[pos - 1];
    // The change builds on `start`, not on `current`. In the first place 90 plus 20 gives 110,
    // while 90 plus 50 stops at 120.
    position.current = position.start = std::clamp(position.start + time, position.lower, position.upper);
    position.Wake();
}

} // namespace Moxhaven::Game
