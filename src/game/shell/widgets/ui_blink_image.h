#pragma once

#include "engine/ui/image.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Sweeps a shine across the image beside it, every so often.
class UIBlinkImage : public Widget {
    COMPONENT(UIBlinkImage, Widget)

public:
    void StartBlink();
    /// The shine lies at the left edge at 2 and at the right at 1, and is not seen there or beyond.
    float offset() const { return m_Offset; }
    void SetOffset(float x) { m_Offset = x; }
    void ResetOffset() { SetOffset(1); }
    bool isBlinking() const { return m_IsBlinking; }

    void Paint(const UiPaint& paint) override;

private:
    void WhenEnabled() override;
    void EachFrame() override;

    float m_Speed = 1, m_StartOffset_x = 1;
    float m_Tilling_x = 1; ///< The larger, the narrower the shine.
    float m_StartDelayTime = 1, m_BlinkInterval = 3;
    SpritePtr m_BlinkTexture; ///< Without one, the image itself lights up.

    bool m_StartBlink = false, m_IsBlinking = false;
    float m_CurOffset = 0, m_Offset = -1;
    float m_Waited = 0;

    FIELDS(m_Speed, m_StartOffset_x, m_Tilling_x, m_StartDelayTime, m_BlinkInterval, m_BlinkTexture)
};

} // namespace Moxhaven::Game
