#pragma once

// A developer's panel for trying out the rewarded-video units by hand.

#include "engine/ui/widgets.h"
#include "framework/ui/lists/list_view.h"
#include "framework/ui/panels/abstract_panel.h"
#include "services/ads/handlers/ad_handler.h"

namespace Brask {

class ADVideoPanel : public AbstractPanel {
    COMPONENT(ADVideoPanel, AbstractPanel)

public:
    static constexpr const char* VIDEO = "Reward0";

    /// Counts one more ad of that network, and stores the count in the preference of its name.
    void OnValueUpdate(const std::string& platform);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void ShowProcessText();

    Ref<IUListView> m_ListVideo;
    Ref<Text> m_ProcessText;
    Ref<Button> m_ShowProcessBtn, m_BackBtn;
    OrderedMap<std::string, int> m_ProcessMap;

    FIELDS(m_ListVideo, m_ProcessText, m_ShowProcessBtn, m_BackBtn)
};

/// One unit's row.
class VideoItem : public IUListItemView {
    COMPONENT(VideoItem, IUListItemView)

public:
    void DoInit(AdHandler& handler, ADVideoPanel& panel);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void DoRequestAdButton();
    void DoShowAdButton();

    Ref<Button> m_RequestButton, m_ShowButton;
    Ref<Text> m_Platform, m_State;
    Ref<AdHandler> m_Handler;
    Ref<ADVideoPanel> m_Panel;

    FIELDS(m_RequestButton, m_ShowButton, m_Platform, m_State)
};

} // namespace Brask
