#pragma once

#include "framework/ui/panels/abstract_popup.h"
#include "game/disciples/party/party_cells.h"
#include "game/disciples/party/party_demands.h"

namespace Moxhaven::Game {

struct CommonTaskItemInfo;
struct LevelConfigInfo;

/// A grid of disciples over a row of places. Its layout is the piece `PartyChooser`.
class PartyChooser : public AbstractPopup {
    COMPONENT(PartyChooser, AbstractPopup)

public:
    /// Chooses those who were chosen before.
    void AddDiscipleDicDic(const Party& selection);

protected:
    void OnUIInit() override;
    virtual void OnSelectionChanged() {}
    virtual void Confirm() = 0;

    Ref<DiscipleCell> CreateDisciple(const std::shared_ptr<CharacterItem>& disciple);
    void CreatePlaces(int count);
    int partySize() const { return static_cast<int>(m_SelectedDiscipleObjList.size()); }

    Ref<PartyDemands> m_Demands;
    Ref<Button> m_ConfirmBtn;
    Party m_SelectedDiscipleDic;

private:
    void HandSelectedDiscipleEvent(int key, const Args& param);
    void Choose(const std::shared_ptr<CharacterItem>& disciple);
    void Dismiss(const CharacterItem& disciple);

    Ref<Node> m_Cont, m_ChoosePanelDisciple, m_Bottom, m_ChooseSelectedDisciple;
    OrderedMap<int, Ref<DiscipleCell>> m_DiscipleObjDic;
    std::vector<Ref<ChooseSelectedDisciple>> m_SelectedDiscipleObjList;

    FIELDS(m_Demands, m_Cont, m_ChoosePanelDisciple, m_Bottom, m_ChooseSelectedDisciple, m_ConfirmBtn)
};

/// The send-off panel's chooser, opened with {level or null, `PanelType`, task's description or null}.
/// It answers with `OnSelectedConfirmEvent` {party}, once the party is complete. Busy disciples are offered too.
class ChallengeChooseDisciple : public PartyChooser {
    COMPONENT(ChallengeChooseDisciple, PartyChooser)

private:
    void OnPanelOpen(const Args& args) override;
    void OnSelectionChanged() override;
    void Confirm() override;

    /// Null for a task.
    const LevelConfigInfo* m_LevelConfigInfo = nullptr;
};

/// Offers the free disciples for the task that is its argument, and tells the task's card of any party, complete or
/// not.
class BulletinBoardChooseDisciple : public PartyChooser {
    COMPONENT(BulletinBoardChooseDisciple, PartyChooser)

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void Confirm() override;

    Ref<Button> m_BlackBtn;
    const CommonTaskItemInfo* m_CommonTaskItemInfo = nullptr;

    FIELDS(m_BlackBtn)
};

} // namespace Moxhaven::Game
