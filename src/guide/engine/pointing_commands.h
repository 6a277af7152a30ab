// The commands that work on one node of the UI. The first parameter of each is the node's finder, and one that finds
// nothing when it starts does nothing.
#pragma once

#include "framework/runtime/core/enum_key.h"
#include "guide/engine/guide_parts.h"

class Button;
class Canvas;
class Raycaster;

namespace Brask {

class NodeCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override { m_Finder = FinderAt(pv, 0); }
    Ref<IUINodeFinder> GetNodeFinder() const { return m_Finder; }

protected:
    Ref<Node> FindTarget() const { return m_Finder ? m_Finder->FindNode() : Ref<Node>(); }

private:
    Ref<IUINodeFinder> m_Finder;
};

/// Finishes its step when the node's button is clicked, and leaves all other input alone.
class ButtonCommand : public NodeCommand {
    void OnStart() override;
    void OnFinish(bool) override;

    Ref<Button> m_TargetButton;
};

/// Keeps all input from the panels but a tap on the node, which finishes the step and is then passed on.
class ButtonHackCommand : public NodeCommand {
public:
    bool HasDown() const { return m_HasDown; }

protected:
    void OnStart() override;
    void OnFinish(bool) override;
    virtual void OnTargetTapped(Node& target);
    /// Whether a press on this node counts as one on the target.
    virtual bool IsHitWhiteObject(const Node& hit) { return hit.IsChildOf(*m_TargetButton); }

    void LetPressesReachOnly(Ref<Node> target);
    const Node* targetButton() const { return m_TargetButton.get(); }

private:
    void Update();
    bool CheckIsTouchInTarget();

    Ref<Node> m_TargetButton;
    bool m_HasDown = false;
};

/// Shows an overlay panel. The second parameter, true by default, says whether a normal finish closes it.
class OverlayCommand : public NodeCommand {
protected:
    /// False, with a warning, when there are no parameters.
    bool ReadParam(const Args& pv, std::string_view nameInWarning);
    void CloseOverlay(EnumKey uiID, bool forceClean) const;

private:
    bool m_NeedClose = true;
};

/// Darkens everything but the node.
class HighlightUICommand : public OverlayCommand {
public:
    void SetParam(const Args& pv) override { ReadParam(pv, "HighlightUICommand"); }

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void StayAboveMask();

    Ref<Canvas> m_Canvas;
    int m_CanvasPreSortingOrder = -1; ///< Negative for a canvas that this command added.
    Ref<Raycaster> m_AddedRaycaster;
    int m_PanelOrder = 0;
    int m_Timer = -1;
};

/// Points a hand at the node. The third parameter is its offset, "x|y|z".
class GuideHandCommand : public OverlayCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    Vec3 m_Offset;
};

/// Only checks that its node is there.
class SkeletonHandCommand : public OverlayCommand {
public:
    void SetParam(const Args& pv) override { ReadParam(pv, "GuideHandCommand"); }

private:
    void OnStart() override;
};

} // namespace Brask
