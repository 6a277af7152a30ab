#pragma once

#include "base/args.h"
#include "engine/scene/component.h"
#include "game/disciples/recruit/recruit_model.h"
#include "game/model/mgr.h"

namespace Moxhaven::Game {

/// Recruitment: the gold and the silver bag, how a recruit is paid for, and the joining itself.
class RecruitDiscipleMgr : public Component, public IMgr {
    COMPONENT(RecruitDiscipleMgr, Component)

public:
    void OnInit() override;

    static RawMaterial TokenOf(RecruitType type);
    static int TokensHeld(RecruitType type);
    /// Counts from the first game: days for silver, pairs of days for gold. Each has one recruit by advertisement.
    static int CurrentPeriod(RecruitType type);
    /// In all the living rooms that are built.
    static int Beds();
    static bool HasRoom();

    /// Free, else a token, else an advertisement, whose recruit a new period restores. With none of them it is a token.
    /// A recruit by advertisement then spends `period`, or a later one that restored it, however long the player takes.
    ClickType ChooseWay(RecruitType type, int period);
    /// Whether any way can be paid now.
    bool CanRecruit(RecruitType type) const;

    CharacterItemPtr GetRecruitForRecruitType(RecruitType type) { return Bag(type).GetCurContCharacter(); }
    /// Pays, takes the candidate from its bag into the sect, and announces `OnRefreshPanelInfo`.
    void RecruitDisciple(const CharacterItemPtr& recruit, ClickType way, RecruitType type);
    /// Tells the tutorial of a medal's first recruit, once in a game.
    static void AnnounceFirstRecruit(RecruitType type);

    RecruitModel& Bag(RecruitType type) { return m_RecruitModel.at(static_cast<int>(type)); }
    const RecruitModel& Bag(RecruitType type) const { return m_RecruitModel.at(static_cast<int>(type)); }
    int GetAdvertisementCount(RecruitType type) const { return Bag(type).advertisementCount(); }
    void SetAdvertisementCount(RecruitType type, int n) { Bag(type).SetAdvertisementCount(n); }
    void ResetAdvertisementCount(RecruitType type) { Bag(type).ResetAdvertisementCount(); }
    bool GetIsFirstMedal(RecruitType type) const { return Bag(type).isFirstRecruit(); }
    void SetIsFirstRecruit(RecruitType type) { Bag(type).SetIsFirstRecruit(); }
    void RemoveCharacterList(RecruitType type, const CharacterItemPtr& recruit) {
        Bag(type).RemoveCharacterList(recruit);
    }
    int GetCurRecruitCount(RecruitType type) const { return Bag(type).recruitCount(); }
    void ReduceRecruitCount(RecruitType type, int n) { Bag(type).ReduceRecruitCount(n); }
    void SetCurRecruitCount(RecruitType type) { ReduceRecruitCount(type, 1); }
    void ResetCurRecruitCount(RecruitType type) { Bag(type).ResetCurRecruitCount(); }
    void SetRecruitCount(RecruitType type, int delta);

private:
    static bool IsFree(RecruitType type);
    static bool IsNewPeriod(RecruitType type, int period);
    void Pay(ClickType way, RecruitType type);
    void RefreshRecruitData() const;
    void HandleAddListenerEvent(int key, const Args& args);

    std::vector<RecruitModel> m_RecruitModel; ///< By `RecruitType`.
    std::map<RecruitType, int> m_OfferedPeriod;
};

} // namespace Moxhaven::Game
