#pragma once

// The panels through which the player meets real-name verification and its limits.

#include "framework/ui/manager/compulsory_panels.h"
#include "framework/ui/panels/abstract_panel.h"

class Button;
class InputField;
class Text;

namespace Brask {

/// What covers what. All of them cover the tutorial, which may be running when they open.
struct RealNameLevel {
    static constexpr int Gate = 0, Form = 1, Message = 2;
};

/// An introduction that leads to the form. "{0}" in its text is the game's name.
class RealNamePanel : public AbstractPanel {
    COMPONENT(RealNamePanel, AbstractPanel)

public:
    int sortIndex() const override { return CompulsorySortIndex(RealNameLevel::Form); }

protected:
    void OnUIInit() override;
    void OnOpen() override;
    virtual void OnClickAgree();

private:
    Ref<Button> m_BtnAgree, m_BtnClose;
    Ref<Text> m_TxtContent;
    FIELDS(m_BtnAgree, m_BtnClose, m_TxtContent)
};

/// The form. Neither the name nor the number leaves it.
class RealNameCommitPanel : public RealNamePanel {
    COMPONENT(RealNameCommitPanel, RealNamePanel)

private:
    void OnClickAgree() override;

    Ref<InputField> m_InputName, m_InputCard;
    FIELDS(m_InputName, m_InputCard)
};

/// A message box. Opened with a title, a text, and whether its button agrees or only goes back.
class RealNamePopPanel : public AbstractPanel {
    COMPONENT(RealNamePopPanel, AbstractPanel)

public:
    int sortIndex() const override { return CompulsorySortIndex(RealNameLevel::Message); }

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClickAgree();

    Ref<Button> m_BtnAgree, m_BtnBack;
    Ref<Text> m_TxtTitle, m_TxtContent;
    FIELDS(m_BtnAgree, m_BtnBack, m_TxtTitle, m_TxtContent)
};

/// The rules for minors.
class RealNameChildProtectedPanel : public AbstractPanel {
    COMPONENT(RealNameChildProtectedPanel, AbstractPanel)

public:
    int sortIndex() const override { return CompulsorySortIndex(RealNameLevel::Form); }

private:
    void OnUIInit() override;
    void OnOpen() override;

    Ref<Button> m_CloseBtn;
    FIELDS(m_CloseBtn)
};

/// Verify, or play as a guest. It stays under the form until either is settled.
class RealNameSkipPanel : public AbstractPanel {
    COMPONENT(RealNameSkipPanel, AbstractPanel)

public:
    int sortIndex() const override { return CompulsorySortIndex(RealNameLevel::Gate); }

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClickSkip();

    Ref<Button> m_SkipBtn, m_ConfirmBtn, m_ProtectBtn;
    FIELDS(m_SkipBtn, m_ConfirmBtn, m_ProtectBtn)
};

/// Shows a title and a text for two seconds.
class RealNameTipPopPanel : public AbstractPanel {
    COMPONENT(RealNameTipPopPanel, AbstractPanel)

public:
    int sortIndex() const override { return CompulsorySortIndex(RealNameLevel::Message); }

private:
    void OnPanelOpen(const Args& args) override;
    Routine CloseSoon();

    Ref<Text> m_TitleText, m_ContentText;
    FIELDS(m_TitleText, m_ContentText)
};

/// A guest's time is up.
class RealNameGuestFinishPanel : public AbstractPanel {
    COMPONENT(RealNameGuestFinishPanel, AbstractPanel)

public:
    int sortIndex() const override { return CompulsorySortIndex(RealNameLevel::Gate); }

private:
    void OnUIInit() override;
    void OnOpen() override;

    Ref<Text> m_ContentText;
    Ref<Button> m_CloseBtn, m_ConfirmBtn;
    FIELDS(m_ContentText, m_CloseBtn, m_ConfirmBtn)
};

/// A minor must stop.
class RealNameChildWarningPopPanel : public AbstractPanel {
    COMPONENT(RealNameChildWarningPopPanel, AbstractPanel)

public:
    int sortIndex() const override { return CompulsorySortIndex(RealNameLevel::Gate); }

private:
    void OnUIInit() override;
    void OnOpen() override;

    Ref<Button> m_CloseBtn, m_QuiteBtn;
    FIELDS(m_CloseBtn, m_QuiteBtn)
};

} // namespace Brask
