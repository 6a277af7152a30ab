// The rig, the art, the effects and the battle tables name each other. A slip between them leaves a fighter
// without a head, or a blow that hurts nobody.

#include "base/field_text.h"
#include "base/text.h"
#include "engine/animation/components.h"
#include "engine/animation/skeleton/rig.h"
#include "engine/assets/assets.h"
#include "engine/assets/package.h"
#include "engine/assets/sprites.h"
#include "engine/templates/template.h"
#include "support/scene_test.h"

#include <set>

namespace {

using Row = std::map<std::string, std::string>;

/// A table's third line names its columns.
std::vector<Row> RowsOf(const std::string& table) {
    const auto text = Assets::package()->Read("assets/config/" + table + ".txt");
    const auto lines = Words(text, "\r\n");
    const auto columns = Split(lines.at(2), '\t');
    std::vector<Row> rows(lines.size() - 3);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto cells = Split(lines[i + 3], '\t');
        for (size_t column = 0; column < columns.size(); ++column) rows[i][columns[column]] = cells.at(column);
    }
    return rows;
}

class FiguresTest : public SceneTest {
protected:
    const Rig m_Rig =
        Rig::Read("Humanoid", [](const std::string& name) { return Assets::Find<TextAsset>(name)->text; });
};

TEST_F(FiguresTest, EveryFigureHasAllItsSprites) {
    for (const auto& [figure, skins] : m_Rig.figures) {
        for (const Rig::Skin& skin : skins) {
            for (const std::string& sprite : m_Rig.SpriteNames(skin)) {
                EXPECT_TRUE(sprite.empty() || Sprites::Find(sprite)) << figure << " lacks " << sprite;
            }
        }
    }
    for (Row& enemy : RowsOf("EnemyConfig")) EXPECT_TRUE(m_Rig.figures.contains(enemy["PrefabName"])) << enemy["Id"];
}

TEST_F(FiguresTest, AttacksHitWhenTheirEffectsShowAndNothingElseHits) {
    RegisterAnimationComponents();
    std::set<std::string> attacks;
    for (Row& row : RowsOf("KongfuAnimationConfig")) {
        SCOPED_TRACE(row["AnimationName"]);
        attacks.insert(row["AnimationName"]);
        const Clip* clip = m_Rig.FindClip(row["AnimationName"]);
        ASSERT_TRUE(clip);

        std::vector<float> hits;
        for (const Clip::Event& event : clip->events) {
            EXPECT_GT(event.time, hits.empty() ? 0 : hits.back() + 0.1f) << "lost in the knock-back before it";
            hits.push_back(event.time);
        }
        EXPECT_FALSE(hits.empty());
        EXPECT_EQ(hits, ParseAs<std::vector<float>>(row["AtkDelay"]));
        for (const std::string& effect : Words(row["FootSE"] + "|" + row["CastSE"] + "|" + row["HitSE"], "|")) {
            EXPECT_TRUE(Assets::Find<Template>(effect)) << effect;
        }
    }
    for (const auto& [name, clip] : m_Rig.clips) EXPECT_EQ(!clip->events.empty(), attacks.contains(name)) << name;
}

} // namespace
