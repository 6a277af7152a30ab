/*
 * Queues the steps the game goes through at launch and defines the modules they add. A step does
 * its work in OnBegin or OnExecute and reports completion through `isFinish`; the table and A/B
 * steps keep the module they add and poll it until its loading is done, while the others finish in
 * one go. The steps depend on their order, because the modules added in the third read constants
 * that the second loads.
 */
#include "game/shell/startup/start_process_module.h"

#include "base/type_name.h"
#include "base/wall_clock.h"
#include "framework/data/app/app_config.h"
#include "framework/data/language/language_table.h"
#include "framework/data/resources/res_holder.h"
#include "framework/data/resources/res_mgr.h"
#include "framework/data/tables/abstract_table_module.h"
#include "framework/data/tables/const_table.h"
#include "framework/runtime/core/log.h"
#include "framework/runtime/core/random_helper.h"
#include "framework/runtime/timing/sign_system.h"
#include "framework/ui/widgets/sound_button.h"
#include "game/model/const_type.h"
#include "game/shell/input/input_module.h"
#include "game/shell/startup/ab_test.h"
#include "game/shell/startup/game_mgr.h"
#include "game/shell/startup/ui_data_module.h"
#include "game/tables/table_lists.h"

namespace Moxhaven::Game {
namespace {

class TableModule : public AbstractTableModule {
    void InitPreLoadTableMetaData() override {
        TableConfig::preLoadTableArray = StartUpTables(TDLanguageTable::GetLanguageMetaData());
    }

    void OnTableLoadFinish() override {
        // The constants are only ready for QueryString from here on, which is why CommonResModule
        // is not added together with this module.
        TDConstTable::InitArrays<ConstType>();
        Log::i("Load table finished");
    }
};

class CommonResModule : public AbstractModule {
    void OnComAwake() override {
        // Needs the constant table, so this module may only wake once LoadTableNode has finished.
        SoundButton::defaultClickSound = TDConstTable::QueryString(ConstType::SOUND_BUTTONCLICK);
        ResHolder::S().loader().LoadSync();
    }
};

void Announce(const ExecuteNode& node) {
    Log::i("ExecuteNode:" + TypeName(typeid(node)));
}

class InitEnvironmentNode : public ExecuteNode {
    void OnBegin() override {
        Announce(*this);
        ResMgr::S().InitResMgr();
        AppConfig::S().InitAppConfig();
        // The cast cuts the tick count down to an int and keeps its low bits, the ones that change
        // fastest, so launches get different seeds.
        RandomHelper::SetSeed(static_cast<int>(WallClock::Now().ticks()));
        isFinish = true;
    }
};

class LoadTableNode : public ExecuteNode {
    void OnBegin() override {
        Announce(*this);
        m_TableModule = GameMgr::S().AddCom<TableModule>();
    }

    // Asked again on every execution until the tables are in; `m_TableModule` is set in OnBegin,
    // which has to come first.
    void OnExecute() override { isFinish = m_TableModule->isTableLoadFinish(); }

    Ref<TableModule> m_TableModule;
};

class InitModuleNode : public ExecuteNode {
    void OnBegin() override {
        Announce(*this);
        GameMgr& game = GameMgr::S();
        game.AddCom<UIDataModule>();
        game.AddCom<InputModule>();
        game.AddCom<CommonResModule>();
        // The guide is optional: with no factory set, the step goes on without it.
        if (GameMgr::makeGuideModule) game.AddCom(GameMgr::makeGuideModule());
        SignSystem::S().InitSignSystem();
        isFinish = true;
    }
};

/// The game has no accounts to log in to.
class LoginNode : public ExecuteNode {
    void OnExecute() override {
        Announce(*this);
        isFinish = true;
    }
};

class ABTestNode : public ExecuteNode {
    void OnBegin() override {
        Announce(*this);
        m_ABTestModule = GameMgr::S().AddCom<ABTestModule>();
    }

    // Without a module the step counts as unfinished, and the null check keeps the poll from
    // dereferencing it.
    void OnExecute() override { isFinish = m_ABTestModule && m_ABTestModule->isABLoadFinish(); }

    Ref<ABTestModule> m_ABTestModule;
};

} // namespace

void StartProcessModule::InitExechuteContainer() {
    // Append in order of dependency: a step that reads tables belongs after LoadTableNode, and one
    // that needs the game's modules after InitModuleNode.
    Append(std::make_shared<InitEnvironmentNode>());
    Append(std::make_shared<LoadTableNode>());
    Append(std::make_shared<InitModuleNode>());
    Append(std::make_shared<LoginNode>());
    Append(std::make_shared<ABTestNode>());
}

} // namespace Moxhaven::Game
