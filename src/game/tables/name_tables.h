// The parts that names of disciples and of sects are put together from.
#pragma once

#include "framework/data/tables/table.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

struct TDCharacterName {
    std::string familyName, firstName;
    FIELDS(familyName, firstName)
};

/// Pairs any family name with any given name. A name is kept as the table writes it and translated only when shown,
/// so that a sect's disciples speak the player's language after he changes it.
class RandomName {
public:
    void AddTDName(const TDCharacterName& row);
    /// As the table writes it; empty without names.
    std::string GetRandomName() const;
    /// In the player's language; a name that these parts did not make is shown as it stands.
    std::string Shown(const std::string& name) const;

private:
    std::vector<std::string> m_FamilyNames, m_FirstNames;
};

class TDCharacterNameTable : public Table<TDCharacterNameTable, TDCharacterName, "CharacterName", std::string> {
public:
    static std::string GetRandomName() { return randomName.GetRandomName(); }
    static std::string Shown(const std::string& name) { return randomName.Shown(name); }

private:
    friend Table;
    static void CompleteRowAdd(const Row& row) { randomName.AddTDName(row); }
    static inline TableIndex<RandomName> randomName;
};

/// "none" marks an empty cell.
struct TDSectName {
    std::string familyName, firstName;
    FIELDS(familyName, firstName)
};

class TDSectNameTable : public Table<TDSectNameTable, TDSectName, "SectName", std::string> {
public:
    /// The first and the second parts of a name, each to be shown through `Tr`.
    static inline TableIndex<std::vector<std::string>> m_FamilyNameList, m_FirstList;

private:
    friend Table;
    static void CompleteRowAdd(const Row& row);
};

} // namespace Moxhaven::Game
