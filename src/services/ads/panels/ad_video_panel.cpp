/*
 * Lists the handlers of the VIDEO interface, one row each, so that their ads can be loaded and
 * shown one by one. Each VideoItem drives its own handler and polls its state every frame; after a
 * successful show it calls OnValueUpdate on the panel, which keeps the counts per platform that
 * ShowProcessText prints.
 */
#include "services/ads/panels/ad_video_panel.h"

#include "base/format.h"
#include "engine/host/preferences.h"
#include "framework/data/language/tr.h"
#include "services/ads/ad_adapter.h"
#include "services/ads/ads_mgr.h"

namespace Brask {

void ADVideoPanel::OnUIInit() {
    m_ShowProcessBtn->onClick.Add({this, &ADVideoPanel::ShowProcessText});
    m_BackBtn->onClick.Add({this, &ADVideoPanel::CloseSelfPanel});
}

void ADVideoPanel::OnOpen() {
    const Ref<AdInterface> videos = AdsMgr::S().GetAdInterface(VIDEO);
    if (!videos) return;
    // Captures the Ref as well, so the interface stays alive while rows are drawn from its handler
    // list.
    const auto fillRow = [this, videos](Node& row, int index) {
        row.GetComponent<VideoItem>()->DoInit(*videos->GetHandlerList().at(index), *this);
    };
    m_ListVideo->SetCellRenderer({this, fillRow});
    m_ListVideo->SetDataCount(static_cast<int>(videos->GetHandlerList().size()));
}

void ADVideoPanel::OnValueUpdate(const std::string& platform) {
    // A platform not yet in the map starts at 0, so its first ad stores 1.
    Preferences::SetInt(platform, ++m_ProcessMap[platform]);
}

void ADVideoPanel::ShowProcessText() {
    if (m_ProcessMap.empty()) return m_ProcessText->SetText(Tr("您暂时还未观看过广告"));
    std::string text = Tr("恭喜你，");
    int total = 0;
    // Counts of 3 and 2 give two phrases and a total of 5.
    for (const auto& [platform, count] : m_ProcessMap) {
        text += Tr("已经看{0}平台{1}个广告", platform, count);
        total += count;
    }
    m_ProcessText->SetText(text + Tr("共计观看了{0}个广告", total));
}

void VideoItem::WhenCreated() {
    m_RequestButton->onClick.Add({this, &VideoItem::DoRequestAdButton});
    m_ShowButton->onClick.Add({this, &VideoItem::DoShowAdButton});
}

void VideoItem::DoInit(AdHandler& handler, ADVideoPanel& panel) {
    m_Handler = &handler;
    m_Panel = &panel;
    m_Platform->SetText(handler.adAdapter()->adPlatform());
    // Filling a row already starts a preload, without a press of the request button.
    handler.PreLoadAd();
}

void VideoItem::DoRequestAdButton() {
    if (m_Handler) m_Handler->PreLoadAd();
}

void VideoItem::DoShowAdButton() {
    // Readiness is asked first: an ad that is on screen is no longer ready.
    if (m_Handler && m_Handler->isAdReady() && m_Handler->ShowAd())
        m_Panel->OnValueUpdate(m_Handler->adAdapter()->adPlatform());
}

void VideoItem::EachFrame() {
    if (!m_Handler) return;
    switch (m_Handler->adState()) {
    case AdState::Loading: return m_State->SetText("AD Loading");
    case AdState::Failed: return m_State->SetText("AD Load Failed");
    // Other states show the handler's readiness, so the text can change without a change of state.
    default: return m_State->SetText(Concat(m_Handler->isAdReady()));
    }
}

} // namespace Brask
