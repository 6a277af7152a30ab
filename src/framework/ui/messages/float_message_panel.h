// The panels behind `FloatMessage` and `MyFloatMessage`.
#pragma once

#include "engine/animation/tween.h"
#include "framework/ui/manager/ui_root.h"
#include "framework/ui/panels/abstract_panel.h"

class Text;

namespace Brask {

class SceneNodePool;

struct FloatMsg {
    std::string message;
};

class FloatMessageItem : public Component {
    COMPONENT(FloatMessageItem, Component)

public:
    void SetFloatMsg(const FloatMsg& msg);

private:
    Ref<Text> m_Text;

    FIELDS(m_Text)
};

/// Shows each text on a pooled item, spaces out a burst (newest first), and closes itself when it has nothing left.
class FloatMessagePanel : public AbstractPanel {
    COMPONENT(FloatMessagePanel, AbstractPanel)

public:
    int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }
    void PlayFloatMessage(const std::string& msg);

private:
    void OnUIInit() override { InitFloatMessage(); }
    void OnPanelOpen(const Args& args) override;
    void BeforDestroy() override;
    void EachFrame() override;

    void InitFloatMessage();
    bool CheckIsShowAble() const;
    void ShowMsg(const FloatMsg& msg);
    void FadeOut(Node& item);

    Ref<Node> m_Blueprint, m_Root;
    Vec3 m_StartPos, m_EndPos;
    float m_AnimTime = 1, m_SendOffsetTime = 0.1f;

    std::vector<FloatMsg> m_MsgList;
    std::shared_ptr<SceneNodePool> m_SceneNodePool;
    double m_LastSendTime = 0;
    int m_AnimItemCount = 0;
    Color m_InitColor;

    FIELDS(m_Blueprint, m_Root, m_StartPos, m_EndPos, m_AnimTime, m_SendOffsetTime)
};

/// Plays every text on its one item, and never closes itself.
class MyFloatMessagePanel : public AbstractPanel {
    COMPONENT(MyFloatMessagePanel, AbstractPanel)

public:
    int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }
    void PlayFloatMessage(const std::string& msg);

private:
    void OnUIInit() override { InitFloatMessage(); }
    void InitFloatMessage();

    Ref<Node> m_Blueprint;
    Vec3 m_EndPos;
    float m_AnimTime = 1;

    Ref<Text> m_ValueText;
    Tween m_Sequence;

    FIELDS(m_Blueprint, m_EndPos, m_AnimTime)
};

} // namespace Brask
