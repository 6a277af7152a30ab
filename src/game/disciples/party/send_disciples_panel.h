#pragma once

#include "framework/ui/panels/abstract_popup.h"
#include "game/disciples/party/party_cells.h"
#include "game/disciples/party/party_demands.h"
#include "game/model/item_types.h"

namespace Moxhaven::Game {

class CharacterController;
class SimGameTask;
struct ChapterConfigInfo;
struct EnemyConfig;
struct LevelConfigInfo;

/// Gathers the disciples and the medicines of a party, and sends it off.
/// Its arguments are {`PanelType::Task`, task} or {`PanelType::Challenge`, chapter, level}.
class SendDisciplesPanel : public AbstractPopup {
    COMPONENT(SendDisciplesPanel, AbstractPopup)

public:
    /// Adds those who were chosen before.
    void AddDiscipleDicDic(const Party& chosen);

private:
    using Fighters = std::vector<Ref<CharacterController>>;

    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void CreateCells();
    int partySize() const;

    void OpenChooser();
    void AutoSelect();
    void SetParty(Party party);
    void RefreshParty() const;
    void OnHerbChosen(int key, const Args& param);

    void Accept();
    void StartChallenge(const Fighters& fighters) const;
    void StartTask(const Fighters& fighters) const;
    void StartBattle(const std::vector<EnemyConfig>& enemies, const Fighters& fighters, const Args& panelArgs) const;

    Ref<Button> BlackBtn, m_RefuseBtn, m_AutoSelectedBtn, m_AcceptBtn;
    Ref<Text> m_AcceptText;
    Ref<PartyDemands> m_Demands;
    Ref<Node> m_UnselectedTrans, m_DiscipleItem, m_HerbalMedicineItemTra, m_HerbalMedicineItem;

    PanelType m_PanelType = PanelType::Task;
    // Either the task, or the chapter and the level.
    std::shared_ptr<SimGameTask> m_CurTaskInfo;
    const ChapterConfigInfo* m_CurChapterConfigInfo = nullptr;
    const LevelConfigInfo* m_LevelConfigInfo = nullptr;

    Party m_SelectedDiscipleDic;
    std::vector<Ref<SendSelectedDisciple>> m_ChallengeDiscipleList;
    std::vector<HerbType> m_PlayerDataHerb;

    FIELDS(BlackBtn, m_RefuseBtn, m_AutoSelectedBtn, m_AcceptBtn, m_AcceptText, m_Demands, m_UnselectedTrans,
           m_DiscipleItem, m_HerbalMedicineItemTra, m_HerbalMedicineItem)
};

} // namespace Moxhaven::Game
