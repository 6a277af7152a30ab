// Menus that unfold and fold with short slides, at a speed in local units a second.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/button.h"

class Image;

namespace Brask {

/// A button that fans all the children of a root out of one point and back. The last child goes first.
class CustomPopopMeau : public Component {
    COMPONENT(CustomPopopMeau, Component)

public:
    void Pop();
    void Pull();
    void OnClickSelf() { m_IsPopped ? Pull() : Pop(); }

protected:
    void WhenCreated() override;
    virtual void CountButtons() { m_ButtonCount = m_ContextRoot ? m_ContextRoot->childCount() : 0; }
    /// The distance from the root to where the first button begins.
    virtual float lead() const { return 4; }
    virtual void RotateDirImage(float /*degrees*/, float /*duration*/) {}

    OptionalRef<Node> m_ContextRoot;
    Ref<Button> m_ControllerButton;
    int m_ButtonCount = 0;

private:
    /// Stops every child and hides the unused ones; answers the others, first button first.
    std::vector<Ref<Node>> ReadyButtons() const;

    Vec2 m_Direction{0, 1};
    float m_AnimSpeed = 200;
    bool m_IsPopped = false;

    FIELDS(m_Direction, m_ContextRoot, m_AnimSpeed, m_ControllerButton)
};

/// The same with an arrow that turns, and with buttons that code fills in. Each label is a child named "Text".
class PopupMenu : public CustomPopopMeau {
    COMPONENT(PopupMenu, CustomPopopMeau)

public:
    void SetControllerButtonText(std::string text);
    void ResetSubButtons() { m_ButtonCount = 0; }
    /// False when every child is in use.
    bool AddSubButton(std::string name, Action listener);
    /// Null when every child is in use.
    Ref<Node> AddCustomSubButton(Action listener);

private:
    void CountButtons() override {}
    float lead() const override { return 5; }
    void RotateDirImage(float degrees, float duration) override;

    OptionalRef<Image> m_DirImage;

    FIELDS(m_DirImage)
};

/// Slides drawers between two positions each. It starts popped.
class PopupAction : public Component {
    COMPONENT(PopupAction, Component)

public:
    /// One drawer. These answer how long the slide takes.
    class PopItem : public Component {
        COMPONENT(PopItem, Component)

    public:
        float Pop() { return SlideTo(m_StartPos, 180); }
        float Pull() { return SlideTo(m_EndPos, 0); }

    private:
        float SlideTo(Vec3 position, float arrowDegrees);

        Vec3 m_StartPos, m_EndPos;
        float m_AnimSpeed = 200;
        OptionalRef<Image> m_DirImage;

        FIELDS(m_StartPos, m_EndPos, m_AnimSpeed, m_DirImage)
    };

    void Pop() { SetPopped(true); }
    void Pull() { SetPopped(false); }
    void OnClickControlButton() { SetPopped(!m_IsPopped); }

private:
    void WhenCreated() override;
    void SetPopped(bool popped);

    std::vector<Ref<PopItem>> m_PopItemArray;
    OptionalRef<Button> m_ControlButton;
    bool m_IsPopped = false;

    FIELDS(m_PopItemArray, m_ControlButton)
};

/// Shrinks its node while it is pressed.
class PopButton : public Widget, public IPointerDownHandler, public IPointerUpHandler {
    COMPONENT(PopButton, Widget)

public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    Vec3 m_ClickDownScale = Vec3::One() * 0.95f, m_NormalScale = Vec3::One();

    FIELDS(m_ClickDownScale, m_NormalScale)
};

} // namespace Brask
