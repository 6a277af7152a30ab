/*
 * Checks the collections and the skill system on inputs small enough to follow by hand. The tests
 * build their own containers and compare the contents after a few calls, mostly in the awkward
 * cases: a list changed by its own visitor, a tree node removed twice, a skill that stops itself.
 */
#include "framework/runtime/collections/byte_buffer.h"
#include "framework/runtime/collections/list_extensions.h"
#include "framework/runtime/collections/sc_binary_search_tree.h"
#include "framework/runtime/collections/vector_engine.h"
#include "framework/runtime/skills/abstract_skill_system.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

using testing::ElementsAre;

TEST(ByteBuffer, IsBigEndianAndGrowsByItsRule) {
    ByteBuffer buffer = ByteBuffer::Allocate(0);
    buffer.WriteInt(1);
    EXPECT_THAT(buffer.GetReadAbleArray(), ElementsAre(0, 0, 0, 1));
    buffer.WriteDouble(-2.5);
    // The int and the double need 4 + 8 = 12 bytes, and the capacity has grown to 16.
    EXPECT_EQ(buffer.GetCapacity(), 16);

    buffer.MarkReaderIndex();
    EXPECT_EQ(buffer.ReadInt(), 1);
    // The mark stands at 0 when four read bytes are dropped. Shifting it would give -4, so it has
    // to stay at 0, where the double now begins.
    buffer.DiscardReadBytes();
    buffer.ResetReaderIndex();
    EXPECT_EQ(buffer.ReadDouble(), -2.5) << "a discarded mark skips nothing";
    EXPECT_THROW(buffer.ReadLong(), std::out_of_range);
}

TEST(SCLinkedList, MayChangeUnderItsVisitor) {
    SCLinkedList<int> list;
    for (const int value : {1, 2, 3}) list.InsertTail(value);
    std::vector<int> seen;
    list.Accept([&](int value) {
        seen.push_back(value);
        // At value 1 this removes the 2 at index 1, then the very node being visited, and appends
        // 4. The walk must still find its way to 3 and on to the new tail.
        if (value == 1 && list.RemoveAt(1) && list.Remove(1)) list.InsertTail(4);
    });

    EXPECT_THAT(seen, ElementsAre(1, 3, 4));
    EXPECT_FALSE(list.RemoveAt(2));
    for (int i = 0; i < 200'000; ++i) list.InsertHead(i); // its destruction must not recurse
}

struct Scored : IBinarySearchTreeElement {
    Scored(float score) : score(score) {}
    float SortScore() const override { return score; }
    float score;
};

TEST(SCBinarySearchTree, ARemovedNodeIsReplacedByItsRightChild) {
    Scored items[] = {5, 3, 8, 7, 9};
    SCBinarySearchTree<Scored> tree;
    for (Scored& item : items) tree.Insert(&item);

    tree.Remove(&items[2]);
    tree.Remove(&items[2]);
    // Removing 8 lifts 9 into its place with 7 below. Removing 5 then lifts 9 to the root, and 3
    // has to move into its left subtree.
    tree.Remove(&items[0]);

    std::vector<float> scores;
    tree.Accept([&](Scored* item) { scores.push_back(item->score); });
    EXPECT_THAT(scores, ElementsAre(3, 7, 9));
    EXPECT_EQ(tree.HeadNode()->SortScore(), 9);
    EXPECT_EQ(tree.HeadNode()->Parent(), nullptr);
}

TEST(VectorEngine, FindsTheNearestByWeight) {
    const auto point = [](float x, float y) {
        const auto data = std::make_shared<VectorData>();
        data->SetVectorRawData({x, y});
        return data;
    };
    VectorEngine engine(2);
    EXPECT_EQ(engine.Query(*point(0, 0)), nullptr);
    engine.AddSourceData(point(0, 3));
    engine.AddSourceData(point(2, 0));

    // The score is a weighted sum of squares: 9 for (0, 3) and 4 for (2, 0). With weights {1, 0}
    // the first point scores 0 and wins.
    EXPECT_EQ(engine.Query(*point(0, 0))->vectorScore(), 4);
    engine.SetDiamensionWeight({1, 0});
    EXPECT_EQ(engine.Query(*point(0, 0))->vectorScore(), 0);
}

TEST(ListExtensions, ReorderWithoutLosingAnything) {
    std::vector<int> list = {1, 2, 2, 3};
    CustomExtensions::ShuffleList(list);
    EXPECT_THAT(CustomExtensions::GetRandomList(list), testing::UnorderedElementsAre(1, 2, 2, 3));
    // The elements are moved out of the source, so the caller's list ends empty.
    EXPECT_TRUE(list.empty());
}

struct BriefSkill : AbstractSkill {
    void OnSkillUpdate(float) override { StopSelf(); }
    void OnSkillRemove() override { ++removals; }
    int removals = 0;
};

TEST(SkillSystem, ASkillThatStopsItselfCanBeReleasedAgain) {
    AbstractSkillSystem system;
    const auto skill = std::make_shared<BriefSkill>();
    EXPECT_TRUE(system.ReleaseSkill(skill, nullptr));
    EXPECT_FALSE(system.ReleaseSkill(skill, nullptr));
    // Sharing ownership keeps the record readable after the system has finished with it.
    const auto record = skill->skillInfo()->shared_from_this();

    system.Update(1);
    EXPECT_EQ(record->skillState, SkillState::kRemove);
    EXPECT_TRUE(system.ReleaseSkill(skill, nullptr));
    system.Update(1);

    EXPECT_EQ(record->skillID(), -1);
    EXPECT_EQ(skill->removals, 2);
}

} // namespace
} // namespace Brask
