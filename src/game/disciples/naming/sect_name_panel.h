#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "framework/ui/panels/abstract_popup.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// Names the sect. Opened with an `Action`, it proposes a name, cannot be closed without one, and then runs the
/// action; opened without, it renames.
class SectNamePanel : public AbstractPopup {
    COMPONENT(SectNamePanel, AbstractPopup)

public:
    static constexpr size_t MAX_LENGTH = 8;

    static bool IllegalCheckName(std::string name);

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void RandomName() const;
    void Accept();
    void ShowLength(const std::string& name) const;

    Ref<InputField> m_ClanName;
    Ref<Button> m_RandomBtn, m_AcceptBtn;
    Ref<Text> m_Length;
    Action m_CloseAction;

    FIELDS(m_ClanName, m_RandomBtn, m_AcceptBtn, m_Length)
};

} // namespace Moxhaven::Game
