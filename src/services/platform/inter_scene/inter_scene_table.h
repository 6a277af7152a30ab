#pragma once

// The interactive scenes, by key. Whoever starts them loads this table first.

#include "framework/data/tables/table.h"

namespace Brask {

struct TDInterScene {
    std::string key, name, interSceneType;
    int width = 0, height = 0;
    std::string iDAndroid, iDIos;
    FIELDS(key, name, interSceneType, width, height, iDAndroid, iDIos)
};

struct TDInterSceneTable : Table<TDInterSceneTable, TDInterScene, "ox_scene", std::string> {};

} // namespace Brask
