// The general confirmation dialog: a title, a text, and one button or two.
#pragma once

#include "framework/ui/panels/abstract_panel.h"

class Button;
class Text;

namespace Brask {

// Four flags, and their usual combinations. Two buttons win over one.
NAMED_ENUM(MsgBoxUIStyle, NONE = 0, ShowTitle = 1, ShowContext = 2, ShowOneButton = 4, ShowTwoButton = 8,
           S_Title_Ok = 5, S_Title_YesNo = 9, S_Context_OK = 6, S_Context_YesNo = 10, S_Title_Context_OK = 7,
           Default = 11)

/// Everything that one box shows and does.
struct MsgBoxRequest {
    std::string title, context;
    bool modal = false;
    MsgBoxUIStyle style = MsgBoxUIStyle::NONE;
    Action okListener, cancelListener;
    std::string okButtonTitle, cancelButtonTitle;
};

class MsgBox : public TSingleton<MsgBox> {
public:
    /// Describes a box step by step. It keeps its settings, and may be shown again.
    class MsgBoxBuilder {
    public:
        MsgBoxBuilder& SetTitle(std::string title) { return With(m_Request.title, std::move(title)); }
        MsgBoxBuilder& SetContext(std::string context) { return With(m_Request.context, std::move(context)); }
        MsgBoxBuilder& SetModal(bool isModal) { return With(m_Request.modal, isModal); }
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style) { return With(m_Request.style, style); }
        MsgBoxBuilder& SetOkListener(Action listener) { return With(m_Request.okListener, std::move(listener)); }
        MsgBoxBuilder& SetCancelListener(Action listener) {
            return With(m_Request.cancelListener, std::move(listener));
        }
        MsgBoxBuilder& SetOKButtonTitle(std::string title) { return With(m_Request.okButtonTitle, std::move(title)); }
        MsgBoxBuilder& SetCancelButtonTitle(std::string title) {
            return With(m_Request.cancelButtonTitle, std::move(title));
        }
        /// The style stays.
        void Reset() { m_Request = {.style = m_Request.style}; }
        void Show() const { MsgBox::S().Show(m_Request); }

    private:
        template <class T>
        MsgBoxBuilder& With(T& setting, T value) {
            setting = std::move(value);
            return *this;
        }

        MsgBoxRequest m_Request;
    };

    static MsgBoxBuilder CreateBuilder() { return {}; }
    /// There is one box: the latest request is the one on screen.
    void Show(const MsgBoxRequest& request);

private:
    int m_LatestRequest = 0;
};

class MsgBoxPanel : public AbstractPanel {
    COMPONENT(MsgBoxPanel, AbstractPanel)

public:
    void Apply(const MsgBoxRequest& request);

private:
    void OnUIInit() override;
    void OnClose() override { m_OkListener = m_CancelListener = nullptr; }

    void UpdateStyle();
    bool CheckEnable(MsgBoxUIStyle mask) const;
    void OnOkButtonClick() { Answer(m_OkListener); }
    void OnCloseButtonClick() { Answer(m_CancelListener); }
    void Answer(const Action& listener);

    Ref<Text> m_Title, m_Context;
    Ref<Button> m_OkButton, m_CancelButton, m_CenterButton;
    Ref<Text> m_OkButtonText, m_CancelButtonText, m_CenterButtonText;

    Action m_OkListener, m_CancelListener;
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
    int m_RequestsApplied = 0;

    FIELDS(m_Title, m_Context, m_OkButton, m_CancelButton, m_CenterButton, m_OkButtonText, m_CancelButtonText,
           m_CenterButtonText)
};

} // namespace Brask
