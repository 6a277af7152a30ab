/*
 * Shows a built facility and sells its next level. Opening picks the type, and RefreshPanelInfo
 * draws whatever depends on the level. A click on the upgrade button pays, sends the upgrade event
 * that FacilityMgr applies, redraws and hides the panel.
 */
#include "game/facilities/buildings/facility_panel.h"

#include "base/text.h"
#include "framework/data/audio/audio_mgr.h"
#include "framework/data/language/tr.h"
#include "game/facilities/buildings/facility_kinds.h"
#include "game/facilities/buildings/facility_mgr.h"
#include "game/model/event_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/text/common_ui_method.h"

namespace Moxhaven::Game {

void FacilityPanel::OnUIInit() {
    Super::OnUIInit();
    const auto upgradeOnce = [this] {
        // The test sits outside OnUpgradeClick, so it also covers subclasses that override that
        // method.
        if (!m_IsLeaving) OnUpgradeClick();
    };
    m_UpgradeBtn->onClick.Add({this, upgradeOnce});
}

void FacilityPanel::OnPanelOpen(const Args& args) {
    Super::OnPanelOpen(args);
    // Leave sets this flag, and a reopened panel would have a dead button if it stayed set.
    m_IsLeaving = false;
    // Without an argument the panel keeps the type it already holds.
    if (!args.empty()) m_CurFacilityType = args.Get<FacilityType>(0);
    if (m_TitleImg) m_TitleImg->SetSprite(FindSprite(FacilityTitleName(m_CurFacilityType)));
    m_BriefIntroduction->SetText(Tr(Require(FacilityMgr::GetFacilityConfigInfo(m_CurFacilityType)).desc));
    RefreshPanelInfo();
}

void FacilityPanel::RefreshPanelInfo() {
    m_IconImage->SetSprite(FindSprite(FacilityPictureName(m_CurFacilityType, curLevel())));
    m_LevelValue->SetText(CommonUIMethod::GetGrade(curLevel()));

    const FacilityLevelInfo* next = FindNextLevel();
    for (const Ref<Node>& part : m_NextLevelParts) part->SetActive(next != nullptr);
    for (const Ref<Node>& part : m_TopLevelParts) part->SetActive(next == nullptr);
    // At the highest level there is no step to price, and the parts that would show it are hidden.
    if (!next) return;
    m_NextLevelValue->SetText(CommonUIMethod::GetGrade(next->level));
    m_Price->ShowUpgrade(*next, *this);
}

void FacilityPanel::OnUpgradeClick() {
    AudioManager::S().PlayButtonSound();
    // Pay also refuses a null step, so a click at the highest level costs nothing.
    if (!FacilityPrice::Pay(FindNextLevel())) return;
    AudioMgr::S().PlaySound("Blevelup");
    Upgrade();
    Leave();
}

void FacilityPanel::Upgrade() {
    // This reference turns null if the panel is destroyed during the event, after which no member
    // may be touched.
    const Ref<FacilityPanel> self = this;
    SendEvent(EventID::OnStartUpgradeFacility, m_CurFacilityType, 1, 1);
    if (!self) return; // A listener has closed the panel.
    OnUpgraded();
    RefreshPanelInfo();
}

void FacilityPanel::Leave() {
    m_IsLeaving = true;
    if (hasOpen()) HideSelfWithAnim();
}

void FacilityPanel::ShowLines(Text& text, const std::vector<std::string>& lines) {
    std::string joined;
    // Lines "a" and "b" become "· a" and "· b" with a break between them and none in front. The
    // tables write a break inside a text as a backslash and an n, which the replacement turns into
    // a real one.
    for (const std::string& line : lines) joined += (joined.empty() ? "· " : "\n· ") + Tr(line);
    text.SetText(ReplaceAll(joined, "\\n", "\n"));
}

int FacilityPanel::curLevel() const {
    return FacilityMgr::GetFacilityCurLevel(m_CurFacilityType);
}

const FacilityLevelInfo* FacilityPanel::FindNextLevel() const {
    // At level 3 of 5 this yields the row of level 4, and at level 5 null.
    if (curLevel() >= FacilityMgr::GetFacilityMaxLevel(m_CurFacilityType)) return nullptr;
    return FacilityMgr::GetFacilityLevelInfo(m_CurFacilityType, curLevel() + 1);
}

} // namespace Moxhaven::Game
