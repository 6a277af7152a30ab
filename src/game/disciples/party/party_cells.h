// The cells of the panels that gather a party. Each only reports its tap: its panel redraws it.
#pragma once

#include "game/model/battle_types.h"
#include "game/model/choosing/disciple_cell.h"

namespace Moxhaven::Game {

/// A disciple on offer. Sends `OnSelectedEvent` {disciple, whether to choose}.
class ChallengePanelDisciple : public DiscipleCell {
    COMPONENT(ChallengePanelDisciple, DiscipleCell)

private:
    void OnClick() override;
};

/// The same, but nameless until chosen.
class ChoosePanelDisciple : public ChallengePanelDisciple {
    COMPONENT(ChoosePanelDisciple, ChallengePanelDisciple)

private:
    void RefreshPanelInfo() override;
};

/// A place of the party in a chooser. A tap on a filled one asks for it to be emptied.
class ChooseSelectedDisciple : public DiscipleCell {
    COMPONENT(ChooseSelectedDisciple, DiscipleCell)

public:
    void SetSelectedDisciple(std::shared_ptr<CharacterItem> disciple);
    /// Warns when it is not so.
    bool IsHavaSame(const CharacterItem& other) const;

private:
    void OnClick() override;
};

using ChallengeSelectedDisciple = ChooseSelectedDisciple;

/// A place of the party in the send-off panel. A tap asks for the chooser.
class SendSelectedDisciple : public DiscipleCell {
    COMPONENT(SendSelectedDisciple, DiscipleCell)

public:
    void OnInit(PanelType panelType) { m_PanelType = panelType; }

private:
    void OnClick() override;

    PanelType m_PanelType = PanelType::Task;
};

} // namespace Moxhaven::Game
