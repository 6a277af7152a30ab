#pragma once

#include "base/delegate.h"
#include "game/disciples/record/character_item.h"

namespace Moxhaven::Game {

struct RecruitData;

/// One medal's bag of candidates. A full bag holds an exact mix of qualities, and is refilled only once it is empty.
/// The mix that is left is saved; the candidates themselves are made anew at every start.
class RecruitModel {
public:
    static constexpr int ADVERTISEMENTS_A_PERIOD = 1;

    /// `onChanged` writes the saved record.
    RecruitModel(RecruitType type, const RecruitData& saved, Action onChanged);

    RecruitType type() const { return m_RecruitType; }
    bool isFirstRecruit() const { return m_isFirstRecruit; }
    int recruitCount() const { return m_RecruitCount; }
    int advertisementCount() const { return m_AdvertisementCount; }
    int candidateCount() const { return static_cast<int>(m_CharacterModels.size()); }

    /// Draws a candidate, who has the next free id and stays in the bag until `RemoveCharacterList`.
    /// The very first draw is of a fixed quality, and from outside the bag.
    CharacterItemPtr GetCurContCharacter();
    void RemoveCharacterList(const CharacterItemPtr& recruit);
    void SetIsFirstRecruit();

    /// Uses up `n` of the period's recruits by advertisement.
    void SetAdvertisementCount(int n);
    void ResetAdvertisementCount();

    // The tally of the medal's tokens.
    void IncreaseCurRecruitCount(int delta);
    void ReduceRecruitCount(int n);
    void ResetCurRecruitCount();

    void WriteTo(RecruitData& saved) const;

    /// A new candidate of that quality, with a name, a body and a head drawn at random, and no id yet.
    static CharacterItemPtr GetMoreCharacterInfo(CharacterQuality quality);

private:
    bool isGold() const { return m_RecruitType == RecruitType::GoldMedal; }
    /// Fills the bag with that record's mix.
    void ResetDefault(const RecruitData& mix);

    RecruitType m_RecruitType;
    bool m_isFirstRecruit;
    int m_RecruitCount, m_AdvertisementCount;
    std::map<CharacterQuality, int> m_Left;
    std::vector<CharacterItemPtr> m_CharacterModels;
    Action m_OnChanged;
};

} // namespace Moxhaven::Game
