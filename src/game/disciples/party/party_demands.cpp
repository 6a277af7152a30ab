/*
 * Shows either the level that a task requires, or the force that a level recommends beside the
 * party's own, with a verdict. The caller picks one of the two judgements and hands its result to
 * `ShowForce`, which only displays it. Both judgements drop the fraction of the party's force
 * first.
 */
#include "game/disciples/party/party_demands.h"

#include "base/numbers.h"
#include "framework/ui/panels/abstract_page.h"
#include "game/model/define.h"
#include "game/shell/text/common_ui_method.h"

#include <cmath>

namespace Moxhaven::Game {

namespace {

struct Verdict {
    const char *key, *sprite;
};

/// In the order of `Risk`.
constexpr Verdict kVerdicts[] = {
    {"BulletinBoard_Danger", "BrushRed"},
    {"BulletinBoard_Autious", "BrushNavy"},
    {"BulletinBoard_Relaxed", "BrushTeal"},
};

} // namespace

void PartyDemands::ShowLevel(int characterLevelRequired) const {
    m_RecommendedSkillsTitle->SetText(CommonUIMethod::GetStringForTableKey(Define::BULLETINBOARD_NEEDLEVEL));
    m_RecommendedSkillsValue->SetText(CommonUIMethod::GetGrade(characterLevelRequired));
    // `ShowForce` does not turn these on again, so one piece shows a level or a force, not one
    // after the other.
    m_PartyForce->SetActive(false);
    m_StateBg->SetActive(false);
}

void PartyDemands::ShowForce(int64_t recommended, float partyForce, Risk risk) const {
    using namespace CommonUIMethod;
    const Verdict& verdict = kVerdicts[static_cast<int>(risk)];
    m_RecommendedSkillsValue->SetText(GetStrForColor("#405787", std::to_string(recommended)));
    m_SelectedDiscipleSkillValue->SetText(GetStrForColor("#A35953", std::to_string(std::llround(partyForce))));
    m_State->SetText(GetStringForTableKey(verdict.key));
    m_StateBg->SetSprite(GetComponentInParent<AbstractPage>()->FindSprite(verdict.sprite));
}

PartyDemands::Risk PartyDemands::JudgeByRatio(int64_t recommended, float partyForce) {
    const int force = TruncateToInt(partyForce);
    // Zero cannot divide. A force of 1 is then enough for `Relaxed`, while 0.9 is cut to 0 and is
    // `Danger`.
    if (recommended == 0) return force > 0 ? Risk::Relaxed : Risk::Danger;
    const double ratio = static_cast<double>(force) / static_cast<double>(recommended);
    // For 1000 recommended, 749 is `Danger`, 750 to 1100 `Autious` and 1101 `Relaxed`.
    return ratio < 0.75 ? Risk::Danger : ratio > 1.1 ? Risk::Relaxed : Risk::Autious;
}

PartyDemands::Risk PartyDemands::JudgeByMultiple(int64_t recommended, float partyForce) {
    if (recommended == 0) return JudgeByRatio(recommended, partyForce);
    // Whole division: for 1000 recommended, 999 gives 0, 1999 gives 1 and 2000 gives 2.
    const int64_t multiple = TruncateToInt(partyForce) / recommended;
    return multiple <= 0 ? Risk::Danger : multiple == 1 ? Risk::Autious : Risk::Relaxed;
}

} // namespace Moxhaven::Game
