#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_anim_panel.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The display over the sect: its name, coins, food and beds, its visitors, and the ways to the other screens.
/// It is closed for every battle and built afresh afterwards, so it keeps nothing of its own.
class MainMenuPanel : public AbstractAnimPanel {
    COMPONENT(MainMenuPanel, AbstractAnimPanel)

public:
    /// 0 until the kitchen is built.
    static int GetFoodUpperLimit();
    /// Disciples over beds.
    static std::string GetWareHouseAllPeopleNumber();
    /// Food above the limit is thrown away.
    static int GetCurBaoziNum();
    /// Where it covers the screen: its plate, counters, side buttons, visitors and shelf, as they stand now.
    std::vector<Rect> CoveredRects() const;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void RegisterEvents();
    void RefreshPanelInfo();
    void ChangeClanName();
    void ShowFoodCountDown(int key, const Args& args);
    void CheckVisitorBtn();

    Ref<Text> m_VillaName, m_CoinValue, m_BaoziValue, m_BaoziCountDown, m_WareHouseNumber;
    Ref<Node> m_BaoziCountDownObj;
    Ref<Button> m_CreateCoinBtn, m_CreateBaoziBtn, m_SignInBtn, m_BulletinBoardBtn, m_WareHouseBtn, m_DiscipleBtn;
    Ref<Button> m_ChallengeBtn, m_VoldemortTowerBtn, m_VisitorBtn1, m_VisitorBtn2, m_SettingBtn;
    Ref<Image> m_VisitorImg1, m_VisitorImg2;
    std::vector<Ref<Node>> m_CoveringParts; ///< Found by name when the view is built.

    FIELDS(m_VillaName, m_CoinValue, m_BaoziValue, m_BaoziCountDown, m_WareHouseNumber, m_BaoziCountDownObj,
           m_CreateCoinBtn, m_CreateBaoziBtn, m_SignInBtn, m_BulletinBoardBtn, m_WareHouseBtn, m_DiscipleBtn,
           m_ChallengeBtn, m_VoldemortTowerBtn, m_VisitorBtn1, m_VisitorBtn2, m_SettingBtn, m_VisitorImg1,
           m_VisitorImg2)
};

} // namespace Moxhaven::Game
