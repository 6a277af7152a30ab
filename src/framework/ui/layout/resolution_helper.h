#pragma once

#include "framework/runtime/core/mono_singleton.h"

class UiRect;

namespace Brask {

/// Scales pieces of UI by the ratio of the root canvas's size to the size that it was designed for.
class ResolutionHelper : public TMonoSingleton<ResolutionHelper> {
public:
    /// Each axis by its own ratio, or both by the smaller.
    enum class ResolutionMode { Normal, KeepRatio };

    void OnSingletonInit() override;

    /// The result's z is 0.
    Vec3 TranslateScale(Vec3 standardScale, ResolutionMode mode) const { return standardScale.xy() * Factor(mode); }
    /// Scales both the target and its anchored position.
    void AdapterResolution(UiRect& target, ResolutionMode mode) const;

private:
    Vec2 Factor(ResolutionMode mode) const;

    Ref<UiRect> m_CanvasRoot;
};

} // namespace Brask
