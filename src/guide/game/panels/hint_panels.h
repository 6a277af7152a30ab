// Gentler ways to guide, for any screen that wants one.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_panel.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// A hand and a caption that point at a button until it has been pressed once, ever.
class OptionalGuide : public Component {
    COMPONENT(OptionalGuide, Component)

public:
    /// Whether it is shown. The language key also names the hint among the preferences.
    bool StartGuide(const std::string& Guidestring, Button& button);
    bool IsNeedGuide() const { return !IsGuideOver && !IsInit; }
    void StopGuide();
    /// It may be shown again.
    void HideGuide();

private:
    void PutAway();

    Ref<Image> m_GuideHand;
    Ref<Node> m_GuideTarget;
    Ref<Text> m_GuideText;

    Tween m_Tweener;
    Ref<Button> m_TargetBtn;
    std::string m_GuideferbsString;
    bool IsInit = false, IsGuideOver = false;
    Vec3 StartVector3;

    FIELDS(m_GuideHand, m_GuideTarget, m_GuideText)
};

/// A button that runs the panel's own operation whose name it was opened with.
class WorldGuideClickPanel : public AbstractPanel {
    COMPONENT(WorldGuideClickPanel, AbstractPanel)

private:
    void OnUIInit() override { m_GuideBtn->onClick.Add({this, &WorldGuideClickPanel::OnGuideBtnClick}); }
    void OnPanelOpen(const Args& args) override;
    void OnGuideBtnClick();

    Ref<Button> m_GuideBtn;
    std::string m_MethodName;

    FIELDS(m_GuideBtn)
};

/// A figure whose speech is typed out. Opened with {a vector of texts, what to call at the end, an offset}.
class MyGuideTipsPanel : public AbstractPanel {
    COMPONENT(MyGuideTipsPanel, AbstractPanel)

public:
    void CompleteTextImmediately();

private:
    void OnUIInit() override { m_ContinueBtn->onClick.Add({this, &MyGuideTipsPanel::TapContinue}); }
    void OnPanelOpen(const Args& args) override;
    void ShowGuideImgByAnimate();
    void DoTypeWritingText();
    void OfferToContinue();
    void TapContinue();
    void OnEndBtnClick();

    Ref<Text> m_GuideTips;
    Ref<Node> m_Root;
    Ref<Button> m_ContinueBtn;
    Ref<Image> m_GuideManImg, m_GuideTextBgImg, m_NextImg;

    std::vector<std::string> m_StringArray;
    size_t m_TextIndex = 0;
    Action m_EndCallBack;
    Tween m_TextTween, m_NextTween;
    bool m_IsCanContinueNext = false;

    FIELDS(m_GuideTips, m_Root, m_ContinueBtn, m_GuideManImg, m_GuideTextBgImg, m_NextImg)
};

/// Words at a place, without a mask. Opened with {x, y, a language key}.
class NoMaskClickPanel : public AbstractPanel {
    COMPONENT(NoMaskClickPanel, AbstractPanel)

private:
    void OnPanelOpen(const Args& args) override;

    Ref<UiRect> m_HintRect;
    Ref<Text> m_HintContent;

    FIELDS(m_HintRect, m_HintContent)
};

class NoMaskWorldClickPanel : public NoMaskClickPanel {
    COMPONENT(NoMaskWorldClickPanel, NoMaskClickPanel)
};

} // namespace Moxhaven::Game
