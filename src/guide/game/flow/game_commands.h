// What the tutorial's steps do. A step lists one `MyDelayCommand` beside its visible commands, which wait for it.
#pragma once

#include "game/model/ui_id.h"
#include "guide/engine/guide_parts.h"

class Button;

namespace Moxhaven::Game {

/// Blocks the screen for some seconds of game time, and then lets the step's other commands begin.
class MyDelayCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;

    float DelayTime = 0;
};

/// A command that acts when its step's delay is over, and closes its panel when it finishes.
class DelayedCommand : public AbstractGuideCommand {
protected:
    DelayedCommand(const char* nameInLog, UIID panel) : m_NameInLog(nameInLog), m_Panel(panel) {}

    virtual void Act() = 0;
    virtual void OnDelayStart(int key, const Args& args);
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    Action finishAction() { return {this, &DelayedCommand::FinishStep}; }

private:
    const char* m_NameInLog;
    UIID m_Panel;
};

/// The player presses a button. Parameters: its finder, the presses needed (0 is one anywhere), and any third to let a
/// press beside it pass as well.
class GuideButtonCommand : public DelayedCommand {
public:
    GuideButtonCommand() : DelayedCommand("gui commond", UIID::MyGuidePanel) {}
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void Act() override;
    void OnFinish(bool forceClean) override;
    void Update();
    void CountPress();

    Ref<IUINodeFinder> m_Finder;
    int m_NeedClickTime = 1, m_ClickTime = 0;
    bool m_IsNotForce = false;
    Ref<Button> m_GuideBtn;
};

/// Words beside the button of the same step. Parameters: a language key, "x|y|z", and whether to flip the bubble.
class NormalTipsCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool) override;
    void OnGuidePanelOpen(int key, const Args& args);

    std::string m_TipsKey;
    Vec3 m_Offset;
    bool m_Flip = false;
};

/// A command about a thing in the world, named by its path below the gameplay manager. The camera goes there.
/// When the path finds nothing, the step ends instead of pointing at nothing.
class WorldTargetCommand : public DelayedCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    using DelayedCommand::DelayedCommand;
    virtual void ActAt(Vec3 position) = 0;

private:
    /// Where it stands by then: a bubble may have moved out from under the HUD since the camera went there.
    void Act() final { target ? ActAt(target->position()) : FinishStep(); }

    Ref<Node> target;
};

/// The player taps it. Further parameters: where the words go, their key, and any fourth to let other things pass too.
class GuideClickWorldCommand : public WorldTargetCommand {
public:
    explicit GuideClickWorldCommand(const char* nameInLog = "GuideClickWorldCommand")
        : WorldTargetCommand(nameInLog, UIID::MaskClickWorldPanel) {}
    void SetParam(const Args& pv) override;

protected:
    void ActAt(Vec3 position) override { Ask(position, finishAction(), isNotForce); }
    void Ask(Vec3 position, const Action& onTap, bool notForced) const;

private:
    Vec3 guideTipsPos;
    std::string textContentID;
    bool isNotForce = false;
};

/// The same for a facility's work bubble, never forced.
class GuideClickBubbleCommand : public GuideClickWorldCommand {
public:
    GuideClickBubbleCommand() : GuideClickWorldCommand("GuideClickBubbleCommand") {}

private:
    void ActAt(Vec3 position) override { Ask(position, {this, &GuideClickBubbleCommand::ClickBubble}, true); }
    void ClickBubble();
};

/// The mentor speaks over a spotlight on it. Further parameters: language keys.
class DialogWithCircleMaskCommand : public WorldTargetCommand {
public:
    DialogWithCircleMaskCommand() : WorldTargetCommand("DialogWithCircleMaskCommand", UIID::StoryWithCircleMaskPanel) {}
    void SetParam(const Args& pv) override;

private:
    void ActAt(Vec3 position) override;

    std::string textContentID;
};

/// The mentor speaks. Parameters: language keys.
class DialogCommand : public DelayedCommand {
public:
    DialogCommand() : DelayedCommand("DialogCommand", UIID::StoryPanel) {}
    void SetParam(const Args& pv) override;

private:
    void Act() override;

    std::string textContentID;
};

/// The player names the sect, when any step's delay ends.
class TakeNameCommand : public DelayedCommand {
public:
    TakeNameCommand() : DelayedCommand("TakeNameCommand", UIID::StoryPanel) {}

private:
    void OnDelayStart(int, const Args&) override { Act(); }
    void Act() override;
};

// No table may name these three.

/// Hands its parameters to the words panel.
class CharaWordsCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool) override;

    Args m_Params;
};

/// Finishes its step at the first touch.
class ScreenTouchCommand : public AbstractGuideCommand {
    void OnStart() override;
    void OnFinish(bool) override;
    void OnTouchStart();
};

/// Holds its step until another command ends it.
class ShowMonsterCommand : public AbstractGuideCommand {};

} // namespace Moxhaven::Game
