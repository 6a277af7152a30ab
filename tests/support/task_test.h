#pragma once

#include "engine/ui/widgets.h"
#include "framework/runtime/save/data_record.h"
#include "game/disciples/world/character_controller.h"
#include "game/model/saved/common_task_data.h"
#include "game/tables/task_tables.h"
#include "game/tasks/bulletin/common_task_mgr.h"
#include "guide/engine/guide_mgr.h"
#include "support/economy_test.h"

namespace Moxhaven::Game {

/// The real game with a bare bulletin board, and short cuts to tasks.
class TaskTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ClearBoard();
    }

    static CommonTaskMgr& board() { return *managers().commonTaskMgr(); }
    static CommonTaskData& savedBoard() { return GameDataMgr::S().GetCommonTaskData(); }

    static void ClearBoard() {
        while (!board().CurTaskList().empty()) board().RemoveTask(board().CurTaskList().front()->TaskId());
    }
    static SimGameTaskPtr Post(int taskId, SimGameTaskType type = SimGameTaskType::Battle) {
        board().GenerateTask(taskId, type, 0, 0);
        return board().GetSimGameTask(taskId);
    }
    static void SetGuideFinished(int guide, bool finished) {
        DataRecord::S().SetBool(GuideMgr::GetGuideKey(guide), finished);
        DataRecord::S().Save();
    }

    /// No higher than the lobby allows.
    static CharacterItemPtr EnrolAtLevel(int level) {
        const CharacterItemPtr disciple = Enrol();
        disciple->UpgradeLevels(level - 1);
        return disciple;
    }
    static Ref<CharacterController> ControllerOf(const CharacterItemPtr& disciple) {
        return sect().GetCharacterController(disciple->id);
    }

    /// Taps it once it has stopped moving, and lets what it opens or closes settle.
    void Tap(std::string_view path) {
        game().TapWhenReady(path, 3);
        game().Wait(0.6);
    }
    std::string TextAt(std::string_view path) { return game().Find(path).GetComponentInChildren<Text>()->text(); }
};

} // namespace Moxhaven::Game
