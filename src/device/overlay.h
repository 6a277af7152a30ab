#pragma once

#include "engine/scene/node.h"

namespace Device {

/// A screen of the phone's own: it lies over every panel of the game, and keeps presses and the back key from them.
/// Its template's root is an `<OverlayScreen>`.
class Overlay : public Component {
    COMPONENT(Overlay, Component)

public:
    /// Throws when there is no such template.
    static Overlay& Show(const std::string& templateName);
    void Close() { node().Destroy(); }

    /// Gives an action to the button of that name.
    void OnClick(std::string_view buttonName, Action action);
    /// For the back key, which reaches the topmost overlay alone.
    Action onBack;

private:
    void WhenCreated() override;
    void TakeBackKey();
};

} // namespace Device
