#pragma once

#include "engine/ui/widgets.h"
#include "game/model/choosing/party.h"

namespace Moxhaven::Game {

/// What a task or a challenge asks of a party, and how the chosen one measures up: the piece `PartyDemands`.
class PartyDemands : public Component {
    COMPONENT(PartyDemands, Component)

public:
    enum class Risk { Danger, Autious, Relaxed };

    /// A task asks only for a level.
    void ShowLevel(int characterLevelRequired) const;
    void ShowForce(int64_t recommended, float partyForce, Risk risk) const;

    // The send-off panel and the chooser judge differently: the chooser is the more timid.
    /// Close from 0.75 to 1.1 times the recommended force.
    static Risk JudgeByRatio(int64_t recommended, float partyForce);
    /// Close from once to under twice the recommended force.
    static Risk JudgeByMultiple(int64_t recommended, float partyForce);

private:
    Ref<Text> m_RecommendedSkillsTitle, m_RecommendedSkillsValue, m_SelectedDiscipleSkillValue, m_State;
    Ref<Image> m_StateBg;
    Ref<Node> m_PartyForce;

    FIELDS(m_RecommendedSkillsTitle, m_RecommendedSkillsValue, m_SelectedDiscipleSkillValue, m_State, m_StateBg,
           m_PartyForce)
};

} // namespace Moxhaven::Game
