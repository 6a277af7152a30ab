/*
 * Shows a card for each chapter and keeps it in step with the player's progress. The panel makes
 * the cards once, in `OnUIInit`, and hands itself to them as the source of their sprites. A card
 * redraws when a challenge is won or a chapter unlocked: `RefreshPanelInfo` sorts the progress
 * into locked, passed or under way, and `Show` switches the widgets to match.
 */
#include "game/tasks/challenge/challenge_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/host/preferences.h"
#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "game/tasks/challenge/chapter_mgr.h"

namespace Moxhaven::Game {

using namespace CommonUIMethod;

void ChallengeTaskItem::OnInit(const Arg& item, Action, const Args& args) {
    m_CurChapterConfigInfo = item.As<const ChapterConfigInfo*>();
    m_ChallengePanel = args.Get<Ref<AbstractPage>>(0);
    m_Listeners.eventSystem = &EventSystem::S();
    m_Listeners.Register(EventID::OnChanllengeSuccess, {this, &ChallengeTaskItem::RefreshPanelInfo});
    m_Listeners.Register(EventID::OnUnlockNewChapter, {this, &ChallengeTaskItem::OnUnlockNewChapter});
    // The sound hangs on the button and not on `ClickBtn`, so a map opened from `OnPanelOpen`
    // makes none.
    m_ChallengeBtn->onClick.Add([] { AudioManager::S().PlayButtonSound(); });
    m_ChallengeBtn->onClick.Add({this, &ChallengeTaskItem::ClickBtn});

    m_Crest->SetSprite(m_ChallengePanel->FindSprite("ChallengePanel_" + EnumName(GetClanType())));
    m_ChallengeSectsName->SetText(GetClanName(GetClanType()).value_or(""));
    m_ChallengeCont->SetText(Tr(m_CurChapterConfigInfo->desc));
    RefreshPanelInfo();
}

void ChallengeTaskItem::ClickBtn() const {
    UIMgr::S().OpenPanel(UIID::ChallengeBattlePanel, Args{m_CurChapterConfigInfo});
}

// Every card hears of every chapter, so `AddNewCheckpoint` is called with the same id once per
// card and must bear repeating.
void ChallengeTaskItem::OnUnlockNewChapter(int, const Args& args) {
    MainGameMgr::S().chapterMgr()->AddNewCheckpoint(args.Get<int>(0));
    RefreshPanelInfo();
}

void ChallengeTaskItem::RefreshPanelInfo() {
    ChapterMgr& chapters = *MainGameMgr::S().chapterMgr();
    const int id = m_CurChapterConfigInfo->chapterId;
    // Must come before the progress is read: a chapter still at -1 would be drawn as locked
    // although it is open.
    if (chapters.JudgeChapterIsUnlock(id)) chapters.AddNewCheckpoint(id);

    const int passed = chapters.GetLevelProgressNumber(id), levels = chapters.GetChapterNumber(id);
    if (passed == -1) {
        m_CompletedValue->SetText(Precondition());
        return Show(ChallengeType::Unlocked);
    }
    if (passed == levels) {
        m_CompletedValue->SetText(GetStringForTableKey("Challenge_Progress_Over"));
        return Show(ChallengeType::Passed);
    }
    // With 3 of 8 levels passed, the slider gets 0.375 and the text ends in "37.50%". A chapter
    // with no levels and no progress counts as passed above and never reaches this division.
    const float progress = static_cast<float>(passed) / static_cast<float>(levels);
    m_CompletedValue->SetText("");
    m_ChallengeSlide->SetValue(progress);
    m_ChallengeProgress->SetText(GetStringForTableKey("Challenge_Progress") + Format("{0:f2}%", progress * 100));
    Show(ChallengeType::Challenge);
}

void ChallengeTaskItem::Show(ChallengeType type) {
    // Locked chapters share one picture, so the clan's own scene stays hidden until its chapter
    // opens.
    const std::string scene = type == ChallengeType::Unlocked ? "notunlock" : ToLower(EnumName(GetClanType()));
    m_ChallengePhoto->SetSprite(m_ChallengePanel->FindSprite("Challenge_Big" + scene));
    m_CompletedImg->SetActive(type == ChallengeType::Passed);
    // This one text serves two states: the condition for unlocking, or the note that all is done.
    m_CompletedValue->SetActive(type != ChallengeType::Challenge);
    m_ChallengeBtn->SetActive(type == ChallengeType::Challenge);
    m_ChallengeSlide->SetActive(type == ChallengeType::Challenge);
}

std::string ChallengeTaskItem::Precondition() const {
    // The first number is used as a `ClanType`, not looked up as a chapter id.
    const auto [chapter, levels] = m_CurChapterConfigInfo->unlockPrecondition;
    return Tr("通过{0}{1} 后解锁", GetClanName(static_cast<ClanType>(chapter)).value_or(""),
              GetStrForColor("#9C4B45", Tr(" 挑战{0}", levels)));
}

void ChallengePanel::OnUIInit() {
    Super::OnUIInit();
    RegisterEvent(EventID::OnCloseParentPanel, {this, &ChallengePanel::HideSelfWithAnim});
    m_ChallengeCont->SetText(GetStringForTableKey("ChallengeDescribe"));
    // The cards keep these pointers, so the chapter data must outlive them.
    for (const ChapterConfigInfo* chapter : MainGameMgr::S().chapterMgr()->GetAllChapterInfo()) {
        const Ref<Node> card = Instantiate(*m_ChallengeTaskItem, m_ChallengeTrans.get());
        card->SetName(EnumName(chapter->clanType));
        // Switched on explicitly, so that the template itself can stay hidden.
        card->SetActive(true);
        m_ChallengeTaskItemList.emplace_back(card->GetComponent<ChallengeTaskItem>())->OnInit(chapter, {}, {this});
    }
}

void ChallengePanel::OnPanelOpen(const Args& args) {
    if (!Preferences::HasKey("IsEnterChallengePanel")) Preferences::SetInt("IsEnterChallengePanel", 1);
    // Without a clan the panel simply stays on its list.
    if (args.empty()) return;
    for (const auto& card : m_ChallengeTaskItemList)
        if (card->GetClanType() == args.Get<ClanType>(0)) card->ClickBtn();
}

void ChallengePanel::OnCloseClick() {
    UIMgr::S().OpenPanel(UIID::MainMenuPanel);
    Super::OnCloseClick();
}

} // namespace Moxhaven::Game
