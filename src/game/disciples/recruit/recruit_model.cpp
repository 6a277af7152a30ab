/*
 * Keeps one medal's bag of candidates and its counters for recruits and advertisements. Only the
 * number left of each quality is saved, so the candidates themselves are made anew when a bag is
 * built. Drawing leaves a candidate in the bag until RemoveCharacterList takes it out, and an
 * emptied bag is refilled at the next draw. Most changes end in m_OnChanged, through which the
 * owner saves the bag.
 */
#include "game/disciples/recruit/recruit_model.h"

#include "base/numbers.h"
#include "base/random.h"
#include "game/disciples/character_mgr.h"
#include "game/model/saved/inventory_db_data.h"
#include "game/model/saved/recruit_data.h"
#include "game/shell/gameplay/main_game_mgr.h"
#include "game/tables/character_tables.h"
#include "game/tables/name_tables.h"

namespace Moxhaven::Game {
namespace {

using enum CharacterQuality;

/// After so many taken names, two disciples may share one.
constexpr int kNameTries = 100;
constexpr int kBodies = 3, kHeads = 3;

} // namespace

RecruitModel::RecruitModel(RecruitType type, const RecruitData& saved, Action onChanged)
    : m_RecruitType(type), m_OnChanged(std::move(onChanged)) {
    m_isFirstRecruit = isGold() ? saved.goldIsFirst : saved.silverIsFirst;
    m_RecruitCount = isGold() ? saved.goldRecruitCount : saved.silverRecruitCount;
    m_AdvertisementCount = isGold() ? saved.goldAdvertisementCount : saved.silverAdvertisementCount;
    ResetDefault(saved);
}

// Replaces the counts but appends the candidates, so the list must be empty beforehand, as it is
// in the constructor and at a refill. A silver mix of 5, 3 and 1 makes nine candidates.
void RecruitModel::ResetDefault(const RecruitData& mix) {
    if (isGold()) {
        m_Left = {{Good, mix.goldMedalGood}, {Perfect, mix.goldMedalPerfect}};
    } else {
        m_Left = {{Normal, mix.silverMedalNormal}, {Good, mix.silverMedalGood}, {Perfect, mix.silverMedalPerfect}};
    }
    for (const auto [quality, count] : m_Left) {
        for (int i = 0; i < count; ++i) m_CharacterModels.push_back(GetMoreCharacterInfo(quality));
    }
}

void RecruitModel::WriteTo(RecruitData& saved) const {
    saved.SetIsFirstValue(m_RecruitType);
    (isGold() ? saved.goldRecruitCount : saved.silverRecruitCount) = m_RecruitCount;
    (isGold() ? saved.goldAdvertisementCount : saved.silverAdvertisementCount) = m_AdvertisementCount;
    (isGold() ? saved.goldMedalGood : saved.silverMedalGood) = m_Left.at(Good);
    (isGold() ? saved.goldMedalPerfect : saved.silverMedalPerfect) = m_Left.at(Perfect);
    // A gold bag has no entry for Normal, and `at` would throw on it.
    if (!isGold()) saved.silverMedalNormal = m_Left.at(Normal);
}

CharacterItemPtr RecruitModel::GetMoreCharacterInfo(CharacterQuality quality) {
    const CharacterMgr& sect = *MainGameMgr::S().characterMgr();
    std::string name = TDCharacterNameTable::GetRandomName();
    // The first draw counts as a try, so at most 100 names are drawn, and the last of them is
    // taken unchecked. Names are compared with the sect, not with the other candidates.
    for (int tries = 1; tries < kNameTries && sect.CheckForDuplicateNames(name); ++tries)
        name = TDCharacterNameTable::GetRandomName();
    // The upper end is left out, hence the + 1: both numbers run from 1 to 3.
    const int bodyId = Random::Range(1, kBodies + 1);
    const int headId = Random::Range(1, kHeads + 1);
    return std::make_shared<CharacterItem>(quality, TDCharacterConfigTable::GetRandomDesc(quality), name, bodyId,
                                           headId);
}

CharacterItemPtr RecruitModel::GetCurContCharacter() {
    CharacterItemPtr drawn;
    if (m_isFirstRecruit) {
        SetIsFirstRecruit();
        // Made outside the bag with a fixed quality, so a medal's first recruit uses up none of
        // the counted candidates.
        drawn = GetMoreCharacterInfo(isGold() ? Good : Normal);
    } else {
        if (m_CharacterModels.empty()) {
            // The default mix is saved at once, so that a reload finds the refilled counts and not
            // zeros.
            ResetDefault(RecruitData());
            m_OnChanged();
        }
        drawn = m_CharacterModels[Random::Range(0, candidateCount())];
    }
    // Given at each draw, since the sect may have changed since this candidate was last drawn.
    drawn->id = MainGameMgr::S().characterMgr()->GetMaxCharacterId();
    return drawn;
}

void RecruitModel::RemoveCharacterList(const CharacterItemPtr& recruit) {
    // The count drops only if the candidate really was in the bag, which keeps the counts equal to
    // the list. Taking one of three Good leaves 2; a first recruit leaves 3.
    if (std::erase(m_CharacterModels, recruit) > 0 && m_Left.contains(recruit->quality)) --m_Left[recruit->quality];
    m_OnChanged();
}

void RecruitModel::SetIsFirstRecruit() {
    m_isFirstRecruit = false;
    m_OnChanged();
}

void RecruitModel::SetAdvertisementCount(int n) {
    // Subtracts `n` and stops at 0, so spending 1 from an empty count leaves it at 0.
    m_AdvertisementCount = std::max(0, m_AdvertisementCount - n);
    m_OnChanged();
}

void RecruitModel::ResetAdvertisementCount() {
    m_AdvertisementCount = ADVERTISEMENTS_A_PERIOD;
    m_OnChanged();
}

// Does not call m_OnChanged, unlike the other counter changes; the caller has to save the new
// count. The sum stops at the inventory's own limit for one item.
void RecruitModel::IncreaseCurRecruitCount(int delta) {
    m_RecruitCount = std::min(SaturatingAdd(m_RecruitCount, delta), ItemDBData::MAX_NUMBER);
}

void RecruitModel::ReduceRecruitCount(int n) {
    m_RecruitCount = std::max(0, SaturatingSubtract(m_RecruitCount, n));
    m_OnChanged();
}

void RecruitModel::ResetCurRecruitCount() {
    m_RecruitCount = 3;
    m_OnChanged();
}

} // namespace Moxhaven::Game
