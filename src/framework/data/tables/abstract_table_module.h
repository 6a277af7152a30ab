// The module that reads a game's tables as soon as it is attached, and the texts again when the language changes.
#pragma once

#include "framework/data/tables/table_mgr.h"
#include "framework/runtime/actors/com.h"

namespace Brask {

class AbstractTableModule : public AbstractModule {
public:
    /// False until the start-up tables are in, and again while a language is being read.
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    /// Reads the table of the current language.
    void SwitchLanguage();
    void ReloadTable(TableArray tables, Action callback);

protected:
    /// Fills `TableConfig::preLoadTableArray`.
    virtual void InitPreLoadTableMetaData() {}
    /// On the main thread, just before `isTableLoadFinish` turns true.
    virtual void OnTableLoadFinish() {}

    void OnComAwake() override;

private:
    void HandleTableLoadFinish();
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
};

} // namespace Brask
