// Labels whose number changes with a flourish. Each writes to the text on its own node unless given another.
#pragma once

#include "base/big_integer.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"

class Text;

namespace Brask {

/// Counts to a new number over time.
class NumberUpdateAnim : public Component {
    COMPONENT(NumberUpdateAnim, Component)

public:
    /// `unit` stands before the number.
    void InitLabel(const BigInteger& number, std::string unit);
    /// While a count runs, this changes only where it ends.
    void SetTargetValue(const BigInteger& num, float dur);

private:
    void EachFrame() override;
    void Show(const BigInteger& number);

    OptionalRef<Text> m_ShowNumberLabel;
    BigInteger m_Number, m_TargetNumber, m_StepValue;
    bool m_IsChange = false;
    float m_Duration = 0, m_Passtime = 0;
    std::string m_Unit;

    FIELDS(m_ShowNumberLabel)
};

/// Pops when a count above zero changes.
class TextCountChanger : public Component {
    COMPONENT(TextCountChanger, Component)

public:
    void SetCount(int count, bool anim);

private:
    OptionalRef<Text> m_Label;
    int m_Count = -1;
    Tween m_Tweener;

    FIELDS(m_Label)
};

} // namespace Brask
