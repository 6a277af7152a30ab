#pragma once

#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

class RewardBase;

enum class SignInStatus { None, SignEnable, SignDisable, SignAlready };

/// The card of one day.
class SignInItem : public Component {
    COMPONENT(SignInItem, Component)

public:
    /// `id` counts from 0. The icon is a sprite of `panel`.
    void Init(int id, std::shared_ptr<RewardBase> reward, AbstractPage& panel, Action onTap);
    void SetSignItemStatus(SignInStatus status);

    std::shared_ptr<RewardBase> RewardCfg;

private:
    Ref<Image> m_GlowImage, m_ReadyImage, m_GouImage, m_IconImage, m_KonfuNameImage;
    Ref<Button> m_Button;
    Ref<Text> m_CountText, m_DayText;

    FIELDS(m_GlowImage, m_ReadyImage, m_GouImage, m_IconImage, m_KonfuNameImage, m_Button, m_CountText, m_DayText)
};

/// Shows the week's seven rewards, and gives today's.
class SignInPanel : public AbstractPopup {
    COMPONENT(SignInPanel, AbstractPopup)

private:
    void OnUIInit() override;
    void OnOpen() override;
    void BuildCards();
    void RefreshCards();
    /// Signs the day if it is today's.
    void SignItemCallBack(int day);

    std::vector<Ref<SignInItem>> m_SignItems;
    Ref<Button> m_BlackBtn, m_AcceptBtn;

    FIELDS(m_SignItems, m_BlackBtn, m_AcceptBtn)
};

} // namespace Moxhaven::Game
