#include "framework/data/tables/abstract_table_module.h"

#include "framework/data/language/auto_translation.h"
#include "framework/data/language/language_table.h"
#include "framework/runtime/actors/abstract_actor.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/events/engine_event_id.h"
#include "framework/runtime/events/event_system.h"

namespace Brask {

void AbstractTableModule::SwitchLanguage() {
    m_IsTableLoadFinish = false;
    ReloadTable({TDLanguageTable::GetLanguageMetaData()}, {this, &AbstractTableModule::OnLanguageSwitchLoadFinish});
}

void AbstractTableModule::ReloadTable(TableArray tables, Action callback) {
    actor()->StartRoutine(TableMgr::S().ReadAll(std::move(tables), std::move(callback)));
}

void AbstractTableModule::OnComAwake() {
    InitPreLoadTableMetaData();
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S().PreReadAll({this, &AbstractTableModule::HandleTableLoadFinish}));
    EventSystem::S().Register(EngineEventID::OnLanguageChange, {this, &AbstractTableModule::SwitchLanguage});
}

void AbstractTableModule::HandleTableLoadFinish() {
    OnTableLoadFinish();
    m_IsTableLoadFinish = true;
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    AutoTranslation::ReTranslationAll();
    EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
}

} // namespace Brask
