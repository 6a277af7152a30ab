#pragma once

#include "base/enum_names.h"

// The Penner eases. Each family has its In, Out and InOut in that order.
// clang-format off
NAMED_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// An ease with the two settings that the elastic and back families take.
struct EaseCurve {
    Ease ease = Ease::OutQuad;
    /// The swing of an elastic ease, or the overshoot of a back ease.
    float amplitude = 1.70158f;
    /// The length of one elastic swing, as a share of the whole.
    float period = 0.3f;

    /// Exactly 0 at 0 and 1 at 1.
    float At(float t) const;
};
