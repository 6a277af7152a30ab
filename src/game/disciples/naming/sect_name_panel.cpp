/*
 * Lets the player type or draw a sect name and stores it when it passes the checks. Opening
 * decides the mode: an argument hides the close button and fills in a random name, while none
 * shows the current name. Changes to the text update the length counter. Accept either refuses
 * with a message and leaves the panel open, or saves, hides and runs the stored action.
 */
#include "game/disciples/naming/sect_name_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "framework/data/language/tr.h"
#include "framework/runtime/core/random_helper.h"
#include "framework/ui/messages/float_message.h"
#include "game/model/saved/clan_data.h"
#include "game/shell/audio/audio_manager.h"
#include "game/shell/save/game_data_mgr.h"
#include "game/shell/text/filter_sensitive_words.h"
#include "game/tables/name_tables.h"

namespace Moxhaven::Game {
namespace {

std::string AnyOf(const std::vector<std::string>& parts) {
    // Range must leave out its upper bound for the index to fit: three parts ask for 0 to 3 and
    // may get 0, 1 or 2. An empty list adds nothing to the name.
    return parts.empty() ? "" : Tr(parts[RandomHelper::Range(0, static_cast<int>(parts.size()))]);
}

} // namespace

void SectNamePanel::OnUIInit() {
    Super::OnUIInit();
    // The field takes no more than a name may have, and says so, so that one press of OK is enough.
    m_ClanName->characterLimit = static_cast<int>(MAX_LENGTH);
    m_ClanName->onValueChanged.Add({this, &SectNamePanel::ShowLength});
    // The listener runs on changes only, so the first count is written by hand.
    ShowLength(m_ClanName->text());
    m_AcceptBtn->onClick.Add({this, &SectNamePanel::Accept});
    m_RandomBtn->onClick.Add({this, [this] {
                                  AudioManager::S().PlayButtonSound();
                                  RandomName();
                              }});
}

void SectNamePanel::OnPanelOpen(const Args& args) {
    m_CloseBtn->SetActive(args.empty());
    if (args.empty()) return m_ClanName->SetText(Clan().GetClanName());
    m_CloseAction = args.Get<Action>(0);
    RandomName();
}

void SectNamePanel::RandomName() const {
    const std::string family = AnyOf(TDSectNameTable::m_FamilyNameList);
    m_ClanName->SetText(family + AnyOf(TDSectNameTable::m_FirstList));
}

void SectNamePanel::ShowLength(const std::string& name) const {
    // Counts UTF-16 units, not bytes: a name of two common Chinese characters shows 2/8, though it
    // takes six bytes in UTF-8.
    m_Length->SetText(Format("{0}/{1}", ToUtf16(name).size(), MAX_LENGTH));
}

bool SectNamePanel::IllegalCheckName(std::string name) {
    FilterSensitiveWords::Initialize();
    std::string word;
    return FilterSensitiveWords::IsContainSensitiveWords(name, word);
}

void SectNamePanel::Accept() {
    AudioManager::S().PlayButtonSound();
    const std::string name = m_ClanName->text();
    if (IllegalCheckName(name)) return FloatMessage::S().ShowMsg(Tr("名称不合法"));
    // Measured in the same units as the counter, so 8/8 passes and nine units are refused.
    if (ToUtf16(name).size() > MAX_LENGTH) return FloatMessage::S().ShowMsg(Tr("超过字数限制"));
    Clan().SetClanName(name);
    HideSelfWithAnim();
    // Taken out of the field before it runs, so a later Accept cannot run the same action again.
    std::exchange(m_CloseAction, nullptr)();
}

} // namespace Moxhaven::Game
