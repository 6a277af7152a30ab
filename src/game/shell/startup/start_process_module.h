#pragma once

#include "framework/data/app/abstract_start_process.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// The steps that run behind the logo: environment, tables, modules, login and the A/B configuration.
class StartProcessModule : public AbstractStartProcess {
    COMPONENT(StartProcessModule, AbstractStartProcess)

private:
    void InitExechuteContainer() override;
};

} // namespace Moxhaven::Game
