#pragma once

// Two ways to ask for one to five stars. The template "RatePanel" may carry either.

#include "framework/ui/panels/abstract_popup.h"

class Button;
class Text;
class Toggle;

namespace Brask {

/// Four stars or more lead to the store.
class RatePanel : public AbstractPopup {
    COMPONENT(RatePanel, AbstractPopup)

public:
    BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnUIInit() override;
    void ShowStar(int index);

    std::vector<Ref<Toggle>> m_StarToggles;
    Ref<Text> m_TitleText, m_DescribText, m_RateTipText;
    FIELDS(m_StarToggles, m_TitleText, m_DescribText, m_RateTipText)
};

} // namespace Brask

namespace Moxhaven::Game {

/// Closes just after the choice; five stars lead to the store.
class RatePanel : public Brask::AbstractPanel {
    COMPONENT(RatePanel, AbstractPanel)

public:
    void OnSubmitButtonClick();

private:
    void OnUIInit() override;
    void OnOpen() override;
    void ShowStar(int index);
    void Finish();

    int m_StarIndex = 0;
    bool IsClose = false;

    std::vector<Ref<Toggle>> m_StarToggles;
    Ref<Text> m_TitleText, m_DescribeLabel;
    OptionalRef<Button> m_SubmitButton;
    FIELDS(m_StarToggles, m_TitleText, m_DescribeLabel, m_SubmitButton)
};

} // namespace Moxhaven::Game
