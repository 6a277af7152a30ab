/*
 * Draws a clan's road of level buttons and opens the details of the one that is tapped. The
 * progress number from ChapterMgr splits the levels into passed, current and locked, and each
 * button is given its state, its place and pointers to its table rows. The buttons keep these
 * pointers for a later tap, so the rows passed to SetPanelInfo() must outlive them.
 */
#include "game/tasks/challenge/clan_base.h"

#include "framework/ui/manager/ui_mgr.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/widgets/scroll_view_extension.h"
#include "game/tasks/challenge/chapter_mgr.h"

namespace Moxhaven::Game {

void BtnFunc::WhenCreated() {
    GetComponent<Button>()->onClick.Add({this, &BtnFunc::OpenDetails});
}

void BtnFunc::OpenDetails() const {
    AudioManager::S().PlayButtonSound();
    // IdentifyChallengesPanel reads these by position: chapter first, then level.
    UIMgr::S().OpenPanel(UIID::IdentifyChallengesPanel, Args{m_CurChapterConfigInfo, m_CurChapterLevelConfigInfo});
}

void BtnFunc::RefreshBtnInfo(ChallengeBtnState state, int number, const ChapterConfigInfo* chapterConfigInfo,
                             const LevelConfigInfo* levelConfigInfo) {
    index = number;
    m_CurChapterConfigInfo = chapterConfigInfo;
    m_CurChapterLevelConfigInfo = levelConfigInfo;

    m_Lock->SetActive(state == ChallengeBtnState::Lock);
    m_Over->SetActive(state == ChallengeBtnState::Over);
    m_Battle->SetActive(state == ChallengeBtnState::Battle);
    if (state != ChallengeBtnState::Lock) m_Number->SetText(std::to_string(number + 1));
    // Stopped whatever the new state is, so that a button refreshed while it bounces does not run
    // two loops on one marker.
    m_TweenerBattle.Kill();
    if (state == ChallengeBtnState::Battle) Bounce();
}

void BtnFunc::Bounce() {
    // Laid out before the resting height is read, as both moves are reckoned from it: up by 10
    // until 1.2 s, back at 2.4 s, then over again.
    m_Battle->uiRect().LayOut();
    Node& marker = m_Battle->node();
    const float rest = marker.localPosition().y;
    m_TweenerBattle = Tween::Sequence(this)
                          .Insert(0, Tween::LocalMoveY(marker, rest + 10, 1.2f))
                          .Insert(0, Tween::Scale(marker, 1.15f, 1.2f))
                          .Insert(1.2f, Tween::LocalMoveY(marker, rest, 1.2f))
                          .Insert(0.8f, Tween::Scale(marker, 1, 1.2f))
                          .SetLoops(-1);
}

void ClanBase::SetPanelInfo(const ChapterConfigInfo& chapter, const ChapterInfo::Levels& levels) {
    if (levels.size() != std::ssize(m_Buttons)) return;
    const int current = MainGameMgr::S().chapterMgr()->GetLevelProgressNumber(chapter.chapterId);
    // While the buttons still stand in the order of their levels.
    if (current >= 0 && current < levels.size()) ScrollTo(current);

    int index = 0;
    for (const auto& [id, level] : levels) {
        using enum ChallengeBtnState;
        Button& button = *m_Buttons[index];
        button.node().SetAsFirstSibling(); // The nearer a station, the later it is drawn.
        button.SetInteractable(index == current);
        // With 2 levels passed out of 5, places 0 and 1 are Over, 2 is Battle, 3 and 4 are Lock.
        // Without a record the number is -1, which locks them all; at 5, all are Over.
        const ChallengeBtnState state = index < current ? Over : index == current ? Battle : Lock;
        button.GetComponent<BtnFunc>()->RefreshBtnInfo(state, index++, &chapter, &level);
    }
}

void ClanBase::ScrollTo(int index) const {
    UiRect* picture = m_ScrollRect->content()->node().GetChild(0)->PeekComponent<UiRect>();
    m_ScrollRect->SetVerticalNormalizedPosition(
        ScrollViewExtension::GetScrollViewNormalizedPosition(*m_ScrollRect, picture, index, 300));
}

} // namespace Moxhaven::Game
