/*
 * Runs one medal's box, from the choice of payment to the draw. `RefreshFreeRecruit` asks the
 * manager which way applies, stores it in `m_Way` and dresses the button to match. A tap acts on
 * that stored way, so the box has to be refreshed after a recruit; the event handled by
 * `OnRecruited` does this. `Draw` doesn't finish the recruit itself but opens `GetDisciplePanel`,
 * which does so on opening.
 */
#include "game/disciples/recruit/recruitment_order_item.h"

#include "engine/assets/sprites.h"
#include "framework/data/language/tr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/messages/float_message.h"
#include "game/disciples/recruit/recruit_disciple_mgr.h"
#include "game/model/event_id.h"
#include "game/model/ui_id.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/shell/text/common_ui_method.h"
#include "guide/engine/guide_mgr.h"

namespace Moxhaven::Game {
namespace {

using namespace CommonUIMethod;

/// The lesson of the first recruit, whose story speaks of a plain young woman.
constexpr int kRecruitGuide = 8;

RecruitDiscipleMgr& Recruiter() {
    return *MainGameMgr::S().recruitDisciplerMgr();
}

// Passes the arguments in the order `GetDisciplePanel` reads them: candidate, way, medal.
void Draw(RecruitType medal, ClickType way) {
    const CharacterItemPtr recruit = Recruiter().GetRecruitForRecruitType(medal);
    // Until the lesson is over, a free recruit is forced to fit its story. This must come before
    // the panel opens, since the panel reads the quality and recruits at once.
    if (way == ClickType::Free && !GuideMgr::IsGuideFinish(kRecruitGuide)) {
        recruit->quality = CharacterQuality::Normal;
        recruit->bodyId = 1;
    }
    UIMgr::S().OpenPanel(UIID::GetDisciplePanel, Args{recruit, way, medal});
}

} // namespace

void RecruitmentOrderItem::OnInit(const Arg& panel, Action /*action*/, const Args& args) {
    m_Panel = panel.As<Ref<AbstractPage>>();
    m_CurRecruitType = args.Get<RecruitType>(0);
    // Read once and handed to `ChooseWay` at each refresh, so an open box stays with the period it
    // began in.
    m_Period = RecruitDiscipleMgr::CurrentPeriod(m_CurRecruitType);
    m_Icon->SetSprite(args.Get<SpritePtr>(1));
    // Both calls below need the panel, the medal and the period set above.
    ShowMedal();
    RefreshFreeRecruit();
    m_RecruitmentBtn->onClick.Add({this, &RecruitmentOrderItem::OnClickRecruitBtn});
    m_Panel->RegisterEvent(EventID::OnRefreshPanelInfo, {this, &RecruitmentOrderItem::OnRecruited});
}

void RecruitmentOrderItem::ShowMedal() const {
    // Whatever isn't gold is dressed as silver.
    const bool isGold = m_CurRecruitType == RecruitType::GoldMedal;
    node().SetName(isGold ? "RecruitmentOrderItem2" : "RecruitmentOrderItem1");
    m_Card->SetSprite(Sprites::Find(isGold ? "CardGold" : "CardSilver"));
    m_RecruitmentOrderTitle->SetText(
        GetStringForTableKey(isGold ? "Facility_Lobby_GoldRecruitment" : "Facility_Lobby_SilverRecruitment"));
    m_RecruitmentOrderTitleBg->SetSprite(m_Panel->FindSprite(isGold ? "LobbyPanel_BgFont2" : "LobbyPanel_BgFont3"));
    m_RecruitOrderImg->SetSprite(m_Panel->FindSprite(isGold ? "goldolder" : "silverolder"));

    // The two medals overlap in the elite: silver names apprentice and elite, gold names elite and
    // genius. Hence `elite` is the greater for one and the lesser for the other.
    const std::string elite = GetStrForColor("#69471E", "Facility_Lobby_Elite");
    const std::string lesser = isGold ? elite : GetStrForColor("#384B76", "Facility_Lobby_Apprentice");
    const std::string greater = isGold ? GetStrForColor("#69471E", "Facility_Lobby_Genius") : elite;
    m_RecruitmentOrderCont->SetText(GetStringForTableKey("Facility_Lobby_PossibleRecruitment") +
                                    Tr("{0},{1}", lesser, greater));
}

void RecruitmentOrderItem::RefreshFreeRecruit() {
    m_Way = Recruiter().ChooseWay(m_CurRecruitType, m_Period);
    // When the recruit is free both are false, so the advertisement's and the token's parts are
    // all hidden and the button reads as free.
    const bool byAdvert = m_Way == ClickType::LookAdvertisement, byToken = m_Way == ClickType::RecruitmentOrder;

    m_RecruitmentBtn->GetComponent<Image>()->SetSprite(
        Sprites::Find(byAdvert ? "ButtonSmallAdvert" : "ButtonSmallSecondary"));
    m_RecruitmentImg->SetActive(byAdvert);
    m_RecruitValue->SetActive(byAdvert);
    // With a count of 1 the figures read "1/1", as a period allows one advertisement.
    m_RecruitValue->SetText(Format("{0}{1}/{2}", GetStringForTableKey("Facility_Lobby_TimesToday"),
                                   Recruiter().GetAdvertisementCount(m_CurRecruitType),
                                   RecruitModel::ADVERTISEMENTS_A_PERIOD));
    m_RecruitOrderImg->SetActive(byToken);
    m_RecruitOrderValue->SetActive(byToken);
    m_RecruitOrderValue->SetText(Format("{0}{1}", GetStringForTableKey("Facility_Lobby_CurCount"),
                                        RecruitDiscipleMgr::TokensHeld(m_CurRecruitType)));
    m_RecruitmentBtnValue->SetText(
        GetStringForTableKey(m_Way == ClickType::Free ? "Facility_Lobby_Free" : "Facility_Lobby_Recruit"));
    // Without a bed or a token it looks spent; a tap still says which is lacking.
    m_RecruitmentBtn->SetReady(RecruitDiscipleMgr::HasRoom() &&
                               (!byToken || RecruitDiscipleMgr::TokensHeld(m_CurRecruitType) > 0));
}

// Room is checked first, so nobody watches an advertisement or spends a token without a bed for
// the recruit. Tokens matter only when the way is by token.
void RecruitmentOrderItem::OnClickRecruitBtn() const {
    AudioManager::S().PlayButtonSound();
    // The callback below holds this copy and not the box, so it doesn't need the box to exist when
    // the advertisement ends.
    const RecruitType medal = m_CurRecruitType;
    if (!RecruitDiscipleMgr::HasRoom()) return FloatMessage::S().ShowMsg(Tr("当前屋舍不足，请升级或建造新的屋舍"));
    // Returns without drawing; the draw is left to the callback.
    if (m_Way == ClickType::LookAdvertisement)
        return AdsManager::S().PlayRewardAD("AddFood", [medal] { Draw(medal, ClickType::LookAdvertisement); });
    if (m_Way == ClickType::RecruitmentOrder && RecruitDiscipleMgr::TokensHeld(medal) < 1)
        return FloatMessage::S().ShowMsg(Tr("招募次数用尽"));
    Draw(medal, m_Way);
}

void RecruitmentOrderItem::OnRecruited(int /*key*/, const Args& args) {
    // The event names the medal that was used, and the other medal's box keeps its look. The call
    // after it runs for either medal.
    if (args.Get<RecruitType>(0) == m_CurRecruitType) RefreshFreeRecruit();
    CheackRecruitmentOrder();
}

} // namespace Moxhaven::Game
