/*
 * Writes numbers to a label, either stepped towards a target in each frame or at once with a scale
 * pop.
 */
#include "framework/ui/widgets/number_labels.h"

#include "base/numbers.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace Brask {

void NumberUpdateAnim::InitLabel(const BigInteger& number, std::string unit) {
    m_Unit = std::move(unit);
    Show(number);
}

void NumberUpdateAnim::SetTargetValue(const BigInteger& num, float dur) {
    if (num == m_Number) return;
    m_TargetNumber = num;
    if (std::exchange(m_IsChange, true)) return;
    m_Duration = dur;
    m_Passtime = 0;
    m_StepValue = num - m_Number;
}

void NumberUpdateAnim::EachFrame() {
    // A frame time of 0, as in a pause, would otherwise be a divisor below.
    if (!m_IsChange || Time::deltaTime() == 0) return;
    m_Passtime += Time::deltaTime();
    m_IsChange = m_Passtime < m_Duration;
    // The frame count is estimated from the current frame: 0 to 100 in 1 second at 0.25 a frame
    // shows 25, 50, 75. The last frame shows the target itself, which makes up for rounding and
    // uneven frames.
    const int frames = std::max(TruncateToInt(m_Duration / Time::deltaTime()), 1);
    Show(m_IsChange ? m_Number + m_StepValue / frames : m_TargetNumber);
}

void NumberUpdateAnim::Show(const BigInteger& number) {
    if (!m_ShowNumberLabel) m_ShowNumberLabel = GetComponent<Text>();
    m_Number = number;
    m_ShowNumberLabel->SetText(m_Unit + m_Number.ToString());
}

void TextCountChanger::SetCount(int count, bool anim) {
    // The old count decides: the first call, from -1, does not pop, while going from 3 to 0 does.
    if (std::exchange(m_Count, count) > 0 && anim) {
        m_Tweener.Kill();
        m_Tweener = Tween::Sequence().Append(Tween::Scale(node(), 1.2f, 0.3f)).Append(Tween::Scale(node(), 1, 0.2f));
    }
    if (!m_Label) m_Label = GetComponent<Text>();
    m_Label->SetText(std::to_string(count));
}

} // namespace Brask
