/*
 * Shows one visitor and its gift, and hands the gift over after an advertisement. OnPanelOpen
 * finds the visitor by index and keeps hold of it, Accept starts the advertisement, and its
 * callback takes the gift and hides the panel. Closing the panel sends the visitor away instead.
 */
#include "game/disciples/visitors/visitor_panel.h"

#include "framework/data/language/tr.h"
#include "game/disciples/visitors/visitor_system.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/tables/gift_tables.h"
#include "game/tasks/rewards/reward_icon.h"
#include "game/tasks/rewards/reward_panel.h"

namespace Moxhaven::Game {
namespace {

/// Once, however many advertisements were watched for it.
void TakeGift(Visitor& visitor) {
    // Emptying the visitor first makes a second callback for it find null and stop here, before
    // anything is paid or counted.
    const RewardPtr gift = std::exchange(visitor.Reward, nullptr);
    if (!gift) return;
    gift->AcceptReward(1);
    Player().AddVisitorCount(1);
    RewardPanel::Show({gift});
    VisitorSystem::S().Disappear(visitor);
}

} // namespace

void VisitorPanel::OnUIInit() {
    Super::OnUIInit();
    m_AcceptBtn->onClick.Add({this, &VisitorPanel::Accept});
    m_NotAcceptBtn->onClick.Add({this, &VisitorPanel::OnCloseClick});
}

void VisitorPanel::OnPanelOpen(const Args& args) {
    // The main menu's buttons follow the visitors half a second late.
    const auto& present = VisitorSystem::S().CurrentVisitor;
    const int index = args.Get<int>(0);
    // With one visitor left, a late press for index 1 finds nobody. CloseSelfPanel is used because
    // OnCloseClick needs m_visitor, which may not be set yet.
    if (index < 0 || index >= std::ssize(present)) return CloseSelfPanel();
    // Shared ownership keeps the visitor alive here after the system has dropped it from its list.
    m_visitor = present[index];
    VisitorSystem::S().ShowInPanel(*m_visitor);

    const TDVisitorConfig& who = Require(TDVisitorConfigTable::GetData(m_visitor->VisitorCfgID));
    m_Title->SetText(Tr(who.name));
    m_Desc->SetText(Tr(who.desc));
    m_Character->SetSprite(FindSprite(who.roleRes));
    const RewardBase& gift = *m_visitor->Reward;
    RewardIcon::Show(*this, gift, *m_RewardIcon, *m_RewardEmblem);
    m_RewardName->SetText(gift.RewardName());
    m_RewardNum->SetText(std::to_string(gift.Count()));
}

void VisitorPanel::OnCloseClick() {
    VisitorSystem::S().Disappear(*m_visitor);
    Super::OnCloseClick();
}

void VisitorPanel::Accept() {
    AudioManager::S().PlayButtonSound();
    if (m_visitor->state == Visitor::State::Gone) return;
    // The callback owns the visitor but checks the panel, so the gift is given even if the panel
    // is gone by then.
    AdsManager::S().PlayRewardAD("AddFood", [visitor = m_visitor, panel = Ref<VisitorPanel>(this)] {
        TakeGift(*visitor);
        if (panel) panel->HideSelfWithAnim();
    });
}

} // namespace Moxhaven::Game
