#pragma once

#include "engine/ui/widgets.h"
#include "game/model/character_types.h"
#include "game/model/choosing/party.h"

namespace Moxhaven::Game {

/// A disciple's head, level and name, or an empty place for one: the piece `DiscipleCell`.
/// A subclass says what a tap means. The panel above it must have the sets "portraits" and "panels".
class DiscipleCell : public Component {
    COMPONENT(DiscipleCell, Component)

public:
    /// A shown copy of `blueprint` at the end of `parent`.
    template <class Cell>
    static Ref<Cell> Create(const Node& blueprint, Node* parent, std::shared_ptr<CharacterItem> disciple = nullptr) {
        const Ref<Cell> cell = Instantiate(blueprint, parent)->GetComponent<Cell>();
        cell->SetActive(true);
        cell->RefreshSelectedDisciple(std::move(disciple));
        return cell;
    }

    /// Seats the party in its order, and empties the places that are left.
    template <class Cell>
    static void Fill(const std::vector<Ref<Cell>>& places, const Party& party) {
        auto next = party.begin();
        for (const auto& place : places) place->RefreshSelectedDisciple(next == party.end() ? nullptr : next++->second);
    }

    const std::shared_ptr<CharacterItem>& disciple() const { return m_CharacterItem; }
    bool IsHavaSameDisciple(const CharacterItem& other) const;
    /// Null empties it.
    void RefreshSelectedDisciple(std::shared_ptr<CharacterItem> disciple);

    /// Whether it is ticked.
    bool IsSelected() const { return m_SelelctedState == SelectedState::Selected; }
    void SetItemState(bool isHave);
    void SetBtnClick(bool enabled) { m_Btn->SetInteractable(enabled); }

protected:
    void WhenCreated() override;
    virtual void RefreshPanelInfo();
    virtual void OnClick() = 0;

    Ref<Text> m_Level, m_DiscipleName;

private:
    Ref<Button> m_Btn;
    Ref<Image> m_DiscipleHead, m_DiscipleLevelBg, m_Line;
    Ref<Node> m_Plus, m_SelectedImg;

    std::shared_ptr<CharacterItem> m_CharacterItem;
    SelectedState m_SelelctedState = SelectedState::NotSelected;

    FIELDS(m_Level, m_DiscipleName, m_Btn, m_DiscipleHead, m_DiscipleLevelBg, m_Line, m_Plus, m_SelectedImg)
};

} // namespace Moxhaven::Game
