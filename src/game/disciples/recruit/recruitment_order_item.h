#pragma once

#include "engine/ui/widgets.h"
#include "game/model/character_types.h"
#include "game/model/item_icom.h"

namespace Brask {
class AbstractPage;
}

namespace Moxhaven::Game {

/// One medal's box in the lobby panel: whom it may bring, what the next recruit costs, and the button that recruits.
class RecruitmentOrderItem : public Component, public ItemICom {
    COMPONENT(RecruitmentOrderItem, Component)

public:
    /// `panel` has the set "panels" among its sprites; `args` is {`RecruitType`, the medal's picture}.
    void OnInit(const Arg& panel, Action action, const Args& args) override;

private:
    void ShowMedal() const;
    void RefreshFreeRecruit();
    void OnClickRecruitBtn() const;
    void OnRecruited(int key, const Args& args);

    Ref<Image> m_Card, m_Icon, m_RecruitmentOrderTitleBg, m_RecruitOrderImg, m_RecruitmentImg;
    Ref<Text> m_RecruitmentOrderTitle, m_RecruitmentOrderCont, m_RecruitValue, m_RecruitOrderValue,
        m_RecruitmentBtnValue;
    Ref<Button> m_RecruitmentBtn;

    Ref<AbstractPage> m_Panel;
    RecruitType m_CurRecruitType = RecruitType::SilverMedal;
    ClickType m_Way = ClickType::Free;
    int m_Period = 0; ///< When the box was set up.

    FIELDS(m_Card, m_Icon, m_RecruitmentOrderTitleBg, m_RecruitOrderImg, m_RecruitmentImg, m_RecruitmentOrderTitle,
           m_RecruitmentOrderCont, m_RecruitValue, m_RecruitOrderValue, m_RecruitmentBtnValue, m_RecruitmentBtn)
};

} // namespace Moxhaven::Game
