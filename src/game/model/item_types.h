// What the inventory holds. The values are saved, and are the ids of the item, herb and equipment tables.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

NAMED_ENUM(PropType, None, Arms, Armor, RawMaterial, Kungfu, Herb)

NAMED_ENUM(RawMaterial, None, QingRock = 1001, WuWood, CloudRock, SilverWood, Vine, Iron, SilverLeaf, CloudStone, Meat,
           LotusRoot, BearPaw, Fish, LotusLeaf, Chicken, SnakeGB, Honey, Lotus, WellWater, DeerHorn, Ganoderma,
           BeeThorn, SnakeTeeth, SilverToken = 2001, GoldenToken, Malachite = 3001, Agate, Crystal, GoldenThread = 3101,
           DragonScales)

NAMED_ENUM(HerbType, None, ChiDanZhuangQiWan = 101, LianHuaQingShenLu, JinZhenQingCheGao, HuanHunDan)

NAMED_ENUM(ArmsType, None, ShaZhuDao = 101, DaHuanDao = 201, HongYingQiang, JinGuBang, MengGuBaoDao, XueDiZi, XueDao,
           TuLongDao = 301, YanYueDao, DaGouBang, JinSheJian, XuanTieBiShou, YiTianJian)

NAMED_ENUM(ArmorType, None, ZiTenJia = 501, YinYeJia = 601, RuanWeiJia = 701, MingGuangKai)

/// How a forge level lists what it opens. Only the number counts: the names do not match the equipment table.
NAMED_ENUM(EquipmentType, None, ShaZhuDao = 101, DaHuanDao, TuLongDao, YanYueDao, ZiTenJia = 501, YinYeJia, RuanWeiJia)

/// The class of a weapon or an armour.
NAMED_ENUM(Step, None, One, Two, Three, Four, Five, Six, Seven, Eight, Nine)

NAMED_ENUM(EquipQuailty, Primary, Intermediate, Senior)

} // namespace Moxhaven::Game
