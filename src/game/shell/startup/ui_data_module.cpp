/*
 * Fills the shared panel table in two stages. RegisterStaticPanel can be called without an
 * instance and enters the logo alone with AB mode off; when the module wakes, it switches AB mode
 * on and enters the engine's, the SDK's and the game's own panels. Both stages set the path prefix
 * first. The mode is state of the table itself, so it has to be set before the registrations it is
 * meant for.
 */
#include "game/shell/startup/ui_data_module.h"

#include "framework/ui/panels/ui_data.h"
#include "framework/ui/panels/ui_ids.h"
#include "game/model/ui_id.h"
#include "services/platform/real_name/real_name_mgr.h"

namespace Moxhaven::Game {
namespace {

using enum UIID;

/// The game's panels that are built afresh at every opening.
constexpr UIID kUncachedPanels[] = {UIParticalPanel,
                                    SettingPanel,
                                    LogPanel,
                                    MainMenuPanel,
                                    LobbyPanel,
                                    RecruitmentPanel,
                                    GetDisciplePanel,
                                    DisciplePanel,
                                    DicipleDetailsPanel,
                                    WearableLearningPanel,
                                    LearnKungfuPanel,
                                    SupplementFoodPanel,
                                    BulletinBoardPanel,
                                    BulletinBoardChooseDisciple,
                                    TaskDetailsPanel,
                                    SendDisciplesPanel,
                                    RewardPanel,
                                    StoryPanel,
                                    StoryWithCircleMaskPanel,
                                    MyGuidePanel,
                                    WorldGuideClickPanel,
                                    GuideMaskPanel,
                                    MaskClickWorldPanel,
                                    SignInPanel,
                                    ChallengePanel,
                                    ChallengeBattlePanel,
                                    IdentifyChallengesPanel,
                                    CombatInterfacePanel,
                                    CombatSettlementPanel,
                                    PromotionPanel,
                                    ChallengeChooseDisciple,
                                    HousePanel,
                                    WarehousePanel,
                                    ItemDetailsPanel,
                                    KitchenPanel,
                                    KongfuLibraryPanel,
                                    KungfuChooseDisciplePanel,
                                    ConstructionFacilitiesPanel,
                                    PracticeFieldPanel,
                                    ChooseDisciplePanel,
                                    LivableRoomPanel,
                                    ForgeHousePanel,
                                    BaicaohuPanel,
                                    PatrolRoomPanel,
                                    PatrolRoomChooseDisciplePanel,
                                    SectNamePanel,
                                    VisitorPanel,
                                    UserAccountPanel};

/// A panel's template has the name of its id.
void Register(EnumKey id, int cacheCount, bool singleton = true) {
    // Because the id's text doubles as the path, renaming an enum member here also means renaming
    // its template.
    UIDataTable::AddPanelData(id, {}, id.ToString(), singleton, cacheCount);
}

} // namespace

void UIDataModule::InitUIPath() {
    // Panels and pages share one pattern, and `{0}` is the place for the path given at
    // registration.
    PanelData::PREFIX_PATH = PageData::PREFIX_PATH = "Resources/UI/Panels/{0}";
}

void UIDataModule::RegisterStaticPanel() {
    InitUIPath();
    // Must precede the registration below, since the logo has to be found without bundles.
    UIDataTable::SetABMode(false);
    // This path is written out with its folder, whereas Register passes the bare name of the id.
    UIDataTable::AddPanelData(LogoPanel, {}, "LogoPanel/LogoPanel");
}

void UIDataModule::OnComAwake() {
    // Set again rather than relying on RegisterStaticPanel having run; the value is the same, so a
    // second call changes nothing.
    InitUIPath();
    RegisterAllPanel();
}

void UIDataModule::RegisterAllPanel() {
    // Undoes the mode that RegisterStaticPanel leaves behind, before the first panel of this stage
    // is added.
    UIDataTable::SetABMode(true);
    // A cache count of 1 keeps one closed instance for reuse, which suits panels that come up
    // again and again.
    for (const EngineUI id :
         {EngineUI::FloatMessagePanel, EngineUI::MsgBoxPanel, EngineUI::MaskPanel, EngineUI::ColorFadeTransition})
        Register(id, 1);
    // With a count of 0 these are not kept, like those in `kUncachedPanels`.
    for (const EngineUI id : {EngineUI::HighlightMaskPanel, EngineUI::GuideHandPanel, EngineUI::RatePanel})
        Register(id, 0);
    // The one panel here that is registered as no singleton.
    Register(SDKUI::AdDisplayer, 1, false);
    // These two are the game's own panels with a cache, so they are left out of `kUncachedPanels`;
    // a new id belongs in one of the two lists, not both.
    for (const UIID id : {WorldUIPanel, MaskWithAlphaZeroPanel}) Register(id, 1);
    for (const UIID id : kUncachedPanels) Register(id, 0);
    RealNameMgr::RegisterPanels();
}

} // namespace Moxhaven::Game
