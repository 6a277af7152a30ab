/*
 * Implements two star panels over the same helpers, which turn a toggle into a star index and
 * light the row up to it. The Brask panel acts on the tap at once and hides, while the Moxhaven
 * one waits a moment and lets the last tap decide. Both send high ratings to the store page and
 * keep a mark in Preferences that a choice was made.
 */
#include "services/platform/social/rate_panels.h"

#include "engine/host/preferences.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "framework/data/audio/audio_mgr.h"
#include "framework/data/language/language_table.h"
#include "framework/runtime/timing/timer.h"
#include "services/platform/analytics/data_analysis_mgr.h"
#include "services/platform/social/social_mgr.h"

namespace {

// Star indexes start at 0, so index 3 is the fourth star.
constexpr int FOURTH_STAR = 3, FIFTH_STAR = 4;

void WhenStarChosen(const std::vector<Ref<Toggle>>& stars, const Delegate<void(int)>& choose) {
    for (int index = 0; index < std::ssize(stars); ++index) {
        stars[index]->onValueChanged.Add([choose, index](bool isOn) {
            // Switching a star off also raises the event, and that is no choice.
            if (isOn) choose(index);
        });
    }
}

/// Silently, so that one tap stays one choice.
void LightUpTo(const std::vector<Ref<Toggle>>& stars, int last) {
    // A last of 2 lights the first three stars, and -1 lights none. Notifying here would call the
    // choice handler again for other stars.
    for (int index = 0; index < std::ssize(stars); ++index) stars[index]->SetIsOnWithoutNotify(index <= last);
}

void OpenStore() {
    Brask::Log::i("OpenMarketRatePage");
    Brask::SocialMgr::S().OpenMarketRatePage();
}

} // namespace

namespace Brask {

void RatePanel::OnUIInit() {
    Super::OnUIInit();
    WhenStarChosen(m_StarToggles, {this, &RatePanel::ShowStar});
    m_DescribText->SetText(TDLanguageTable::Get("rate_panel_rateContent"));
    m_RateTipText->SetText(TDLanguageTable::Get("rate_panel_rate_tip"));
}

void RatePanel::ShowStar(int index) {
    Preferences::SetInt("rate", -1);
    // The index is reported as it is, so the fifth star appears as "4".
    DataAnalysisMgr::S().CustomEvent("RateStar", std::to_string(index));
    LightUpTo(m_StarToggles, index);
    if (index >= FOURTH_STAR) SocialMgr::S().OpenMarketRatePage();
    HideSelfWithAnim();
}

BackKeyCodeResult RatePanel::OnBackKeyDown() {
    // Back dismisses the panel without recording a rating.
    HideSelfWithAnim();
    return BackKeyCodeResult::PROCESS;
}

} // namespace Brask

namespace Moxhaven::Game {

void RatePanel::OnUIInit() {
    Brask::AudioMgr::S().PlaySound("Interface");
    m_TitleText->SetText(Brask::TDLanguageTable::Get("RateTitle"));
    m_DescribeLabel->SetText(Brask::TDLanguageTable::Get("RateDescription"));
    WhenStarChosen(m_StarToggles, {this, &RatePanel::ShowStar});
    // The template may come without this button.
    if (m_SubmitButton) m_SubmitButton->onClick.Add({this, &RatePanel::OnSubmitButtonClick});
}

void RatePanel::OnOpen() {
    IsClose = false; // The panel may come from the cache.
    LightUpTo(m_StarToggles, -1);
    OpenMask();
}

void RatePanel::ShowStar(int index) {
    Preferences::SetInt("HasRate", 1);
    LightUpTo(m_StarToggles, index);
    m_StarIndex = index;
    // The delay leaves the lit stars visible for a moment. Each further tap posts another Finish.
    Brask::Timer::S().Post2Really({this, &RatePanel::Finish}, 0.3f);
}

void RatePanel::Finish() {
    // The first Finish to run closes the panel and later ones return here. The index is read now
    // and not at the tap, so a fourth star corrected to the fifth in time leads to the store.
    if (std::exchange(IsClose, true)) return;
    if (m_StarIndex == FIFTH_STAR) OpenStore();
    CloseSelfPanel();
}

void RatePanel::OnSubmitButtonClick() {
    // Fewer than four stars make the button do nothing. It does not close the panel; that is left
    // to Finish.
    if (m_StarIndex < FOURTH_STAR) return;
    OpenStore();
    Brask::DataAnalysisMgr::S().LevelFailed("Rate", "5");
}

} // namespace Moxhaven::Game
