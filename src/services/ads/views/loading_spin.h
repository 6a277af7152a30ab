#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace Brask {

/// Turns the icon that stands for an ad on its way, clockwise and for ever.
inline void StartLoadingSpin(Node& icon) {
    Tween::KillAll(&icon);
    Tween::Rotate(icon, icon.localRotation() - 360, 5).SetEase(Ease::Linear).SetLoops(-1);
}

} // namespace Brask
