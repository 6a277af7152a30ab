/*
 * Keeps every record of a save present and tied to the recorder of changes. A new save gets all
 * its records from CreateMissingRecords, a loaded one only those it lacks; OnDataLoadFinish fills
 * these gaps first, because it then uses each record without a null check.
 */
#include "game/shell/save/game_data.h"

#include "game/shell/save/game_data_handler.h"
#include "game/shell/save/given_data.h"

#include <algorithm>

namespace Moxhaven::Game {

GameData::GameData() {
    SetDirtyRecorder(&GameDataHandler::s_DataDirtyRecorder);
}

void GameData::InitWithEmptyData() {
    m_IsNew = true;
    CreateMissingRecords();
}

void GameData::CreateMissingRecords() {
    ListFields([this]<class Record>(std::string_view, std::shared_ptr<Record>& record) {
        if (record) return;
        record = std::make_shared<Record>();
        record->SetDefaultValue();
        SetDataDirty();
    });
}

void GameData::OnDataLoadFinish() {
    CreateMissingRecords();
    ListFields([this](std::string_view, const auto& record) {
        // The recorder is set before the record's own hook, so changes made in the hook can
        // already be recorded. Record types without such a hook are skipped at compile time.
        record->SetDirtyRecorder(m_Recorder);
        if constexpr (requires { record->OnDataLoadFinish(); }) record->OnDataLoadFinish();
    });
}

void GameData::OnBeforeSave() {
    if (givenData) givenData->Gather();
}

void GameData::SettleWhatWasGiven(const JsonMapper::Unreadables& unreadable) {
    // One unreadable value whose path starts with "givenData" is enough to make the copy count as
    // incomplete; those elsewhere in the save do not matter here.
    const bool copyIsWhole = std::ranges::none_of(
        unreadable, [](const JsonMapper::Unreadable& value) { return value.path.starts_with("givenData"); });
    Require(givenData).Settle(m_IsNew, copyIsWhole);
}

} // namespace Moxhaven::Game
