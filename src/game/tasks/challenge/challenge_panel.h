#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/widgets.h"
#include "framework/runtime/events/event_register_helper.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/item_icom.h"
#include "game/tables/chapter_tables.h"

namespace Moxhaven::Game {

/// `Unlocked` is a chapter that has yet to be unlocked.
NAMED_ENUM(ChallengeType, Unlocked, Challenge, Passed)

/// One rival clan's card. Drawing an open chapter is what starts its saved record.
class ChallengeTaskItem : public Component, public ItemICom {
    COMPONENT(ChallengeTaskItem, Component)

public:
    /// `item` is the chapter, and `args` the panel whose sprites it shows.
    void OnInit(const Arg& item, Action action, const Args& args) override;
    ClanType GetClanType() const { return m_CurChapterConfigInfo->clanType; }
    /// Opens the clan's map.
    void ClickBtn() const;

private:
    void WhenDestroyed() override { m_Listeners.UnRegisterAll(); }
    void OnUnlockNewChapter(int key, const Args& args);
    void RefreshPanelInfo();
    void Show(ChallengeType type);
    std::string Precondition() const;

    Ref<Text> m_ChallengeSectsName, m_ChallengeCont, m_ChallengeProgress, m_CompletedValue;
    Ref<Image> m_ChallengePhoto, m_Crest, m_CompletedImg;
    Ref<Slider> m_ChallengeSlide;
    Ref<Button> m_ChallengeBtn;

    const ChapterConfigInfo* m_CurChapterConfigInfo = nullptr;
    Ref<AbstractPage> m_ChallengePanel;
    EventRegisterHelper m_Listeners;

    FIELDS(m_ChallengeSectsName, m_ChallengeCont, m_ChallengeProgress, m_CompletedValue, m_ChallengePhoto, m_Crest,
           m_CompletedImg, m_ChallengeSlide, m_ChallengeBtn)
};

/// Lists the rival clans. Given a `ClanType`, it goes straight on to that clan's map.
class ChallengePanel : public AbstractPopup {
    COMPONENT(ChallengePanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnCloseClick() override;

    Ref<Text> m_ChallengeCont;
    Ref<Node> m_ChallengeTrans, m_ChallengeTaskItem;
    std::vector<Ref<ChallengeTaskItem>> m_ChallengeTaskItemList;

    FIELDS(m_ChallengeCont, m_ChallengeTrans, m_ChallengeTaskItem)
};

} // namespace Moxhaven::Game
