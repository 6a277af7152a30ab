#pragma once

// The login step of the distribution channels that have one. A channel's build adds its logo.

#include "framework/runtime/core/mono_singleton.h"

class Button;
class Image;

namespace Brask {

/// Shows the channel's logo for a second, then its login panel. What is missing is skipped.
class PlatformLoginMgr : public TMonoSingleton<PlatformLoginMgr> {
public:
    /// `callback` runs when the step is over.
    void InitPlatformLogin(Action callback);

private:
    void WhenCreated() override;
    void Show();
    void LoadLoginPanel();

    Ref<Node> m_TrsUIPanelRoot;
    Action m_LoginShowedCB;
};

/// Stays until the player has signed in.
class BaseLoginPanel : public Component {
    COMPONENT(BaseLoginPanel, Component)

public:
    Action callBackAction;

protected:
    virtual void OnPanelInit();

private:
    void WhenStarted() override { OnPanelInit(); }
    void OnLogin(bool success);

    Ref<Button> m_LoginBtn;
    FIELDS(m_LoginBtn)
};

/// Shows the channel's logo.
class BasePlatformPanel : public Component {
    COMPONENT(BasePlatformPanel, Component)

protected:
    virtual void OnPanelInit();

private:
    void WhenStarted() override { OnPanelInit(); }

    Ref<Image> bg;
    FIELDS(bg)
};

} // namespace Brask
