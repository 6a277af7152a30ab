/*
 * Shared start-up of the chooser popups: it leads cell taps and the arrange button to the handlers
 * OnCellTapped and OnConfirmTapped.
 */
#include "game/model/choosing/cell_chooser.h"

#include "game/shell/audio/audio_manager.h"

namespace Moxhaven::Game {

void ChooserPopup::OnUIInit() {
    Super::OnUIInit();
    AudioManager::S().PlayInterfaceSound();
    // m_Tapped is read here, so it has to be set before OnUIInit runs.
    RegisterEvent(m_Tapped, {this, [this](int, const Args& tap) { OnCellTapped(tap); }});
    m_ArrangeBtn->button().onClick.Add({this, [this] {
                                            AudioManager::S().PlayButtonSound();
                                            OnConfirmTapped();
                                        }});
}

} // namespace Moxhaven::Game
