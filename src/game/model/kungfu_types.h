// The martial arts. The values are saved, and are the ids of the kungfu tables.
#pragma once

#include "base/enum_names.h"
#include "game/model/game_namespace.h"

namespace Moxhaven::Game {

/// `Attack` is the plain blow that every fighter has; it is never learned.
NAMED_ENUM(KungfuType, None, TaiZuChangQuan = 1001, PaoDingJieNiu, FengShenTui, YanHuiJianFa, QingMangZhi, FeiYunDu,
           WuLangBaGuaGun, LianHuaZhang, KuiHuaDianXueShou, SaoYeTui, ZuiQuan, SuiYuQuan = 2001, FoShanWuYingJiao,
           TanZhiShenGong, LuanPiFengJianFa, LieYanDaoFa, YuJianShu, ShiErLuTanTui, KaiBeiShou, RuLaiShenZhang = 3001,
           XiangLongZhang, LiuMaiShenJian, DuGuJiuJian, LingBoWeiBu, BaHuangLiuHe, TianCanJiao, TianShanZheMeiShou,
           YiJinJing, Attack = 9901)

/// One of a disciple's four kungfu slots; `NotLearning` is open and empty.
NAMED_ENUM(KungfuLockState, Learned, NotLearning, NotUnlocked)

NAMED_ENUM(KungfuQuality, Normal, Super, Master)

} // namespace Moxhaven::Game
