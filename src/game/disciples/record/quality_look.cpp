/*
 * Picks the sprites and the title that go with a quality. The three looks are static constants, so
 * the returned reference stays valid for the whole run and can be kept by the caller.
 */
#include "game/disciples/record/quality_look.h"

namespace Moxhaven::Game {

const QualityLook& QualityLook::Of(CharacterQuality quality) {
    static constexpr QualityLook kNormal{"Disciple_FontBg_Blue",      "Disciple_Line_Bule",   "Disciple_SmallHead_Blue",
                                         "LobbyPanel_Grade_Civilian", "DiscipleDetails_Bg18", "平凡弟子"};
    static constexpr QualityLook kGood{"Disciple_FontBg_Yellow", "Disciple_Line_Yellow", "Disciple_SmallHead_Yellow",
                                       "LobbyPanel_Grade_Elite", "DiscipleDetails_Bg19", "精英弟子"};
    static constexpr QualityLook kPerfect{"Disciple_FontBg_Red",     "Disciple_Line_Red",    "Disciple_SmallHead_Red",
                                          "LobbyPanel_Grade_Genius", "DiscipleDetails_Bg17", "天才弟子"};
    // Perfect and Good are tested by name; whatever else comes in gets the normal look, so a new
    // quality would too until it is given its own line.
    return quality == CharacterQuality::Perfect ? kPerfect : quality == CharacterQuality::Good ? kGood : kNormal;
}

} // namespace Moxhaven::Game
