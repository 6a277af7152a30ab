/*
 * Tests the small interface parts one by one: labels, lists, menus, bars, grids, sprites, toggles,
 * tweens, transitions and a mesh counter. Most are built from a short XML template under the panel
 * root, driven through their component and then read back after some frames or seconds. Timed
 * checks are placed between changes or shortly after an end, so their waits depend on the
 * durations of the widgets. Several tests end by checking that no exception was recorded, because
 * faults inside a frame are collected rather than thrown at the test.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "framework/data/resources/res_loader.h"
#include "framework/ui/effects/mesh_effects.h"
#include "framework/ui/effects/statistics.h"
#include "framework/ui/layout/child_layouts.h"
#include "framework/ui/lists/list_layouts.h"
#include "framework/ui/lists/position_trigger.h"
#include "framework/ui/sprites/loaded_sprites.h"
#include "framework/ui/transitions/wipe_transition.h"
#include "framework/ui/tweens/tween_behaviour.h"
#include "framework/ui/tweens/tween_shortcuts.h"
#include "framework/ui/widgets/number_labels.h"
#include "framework/ui/widgets/popup_menus.h"
#include "framework/ui/widgets/progress_bars.h"
#include "framework/ui/widgets/small_behaviours.h"
#include "framework/ui/widgets/time_label.h"
#include "framework/ui/world/world_ui.h"
#include "support/panel_test.h"

#include <gmock/gmock.h>

namespace Brask {
namespace {

class SmallWidgetsTest : public PanelTest {
protected:
    // Builds the template under the panel root of the live UI, so that widgets get layout, screen
    // positions and frame updates as they would in a panel.
    static Ref<Node> Show(const std::string& xml) {
        return Template(xml, "Widget", "Widget").Instantiate(UIMgr::S().uiRoot()->panelRoot());
    }
};

TEST_F(SmallWidgetsTest, WorldUIFollowsWhatIsInViewAndOutlivesIt) {
    const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    const Ref<Node> walker = Node::Create("Walker");
    const Ref<Node> bubble = Show("<Box script='WorldUIBindTransform' targetUI='.' size='40'/>");
    const auto binding = bubble->GetComponent<WorldUIBindTransform>();
    const auto shownAt = [&] { return bubble->GetComponent<UiRect>()->screenRect().center(); };

    binding->SetFollowTransform(walker);
    walker->SetPosition({1, 2});
    RunFrames(2);
    const Vec2 lastSeen = camera->WorldToScreenPoint({1, 2});
    EXPECT_LT(Distance(shownAt(), lastSeen), 0.1f);

    // Now the walker is outside the view. The bubble has to keep its last visible place, and keep
    // it also when the walker is destroyed and the target cleared.
    walker->SetPosition({100, 2});
    RunFrames();
    walker->DestroyImmediate();
    binding->SetFollowTransform(nullptr);
    RunFrames();
    EXPECT_LT(Distance(shownAt(), lastSeen), 0.1f);
    EXPECT_TRUE(m_Exceptions.empty());
}

TEST_F(SmallWidgetsTest, TimeLabelCountsDownAndReportsOnce) {
    const auto label = Show("<Text script='TimeLabel' zeroPretect='true'/>")->GetComponent<TimeLabel>();
    int reached = 0;
    label->OnTimeReach = [&] { ++reached; };
    label->SetTime(3);
    // The label already reads one second less than was set, before any frame has run.
    EXPECT_EQ(label->textLabel()->text(), "00:02");
    RunSeconds(2.5);
    EXPECT_EQ(reached, 0);
    // Runs well past the end, so a second report would be counted.
    RunSeconds(3);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(label->textLabel()->text(), "00:00");
}

TEST_F(SmallWidgetsTest, TheTypewriterNeverCutsACharacter) {
    const auto label = Show("<Text/>")->GetComponent<Text>();
    // The 0.25 is the time for each character: four take one second, so two are there after half
    // of it. Each is three bytes long in UTF-8, and a cut by bytes could split one.
    const Tween typing = TweenHelper::DoText(label, "雾隐山庄", 0.25f).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_EQ(label->text(), "雾隐");
    typing.Complete();
    EXPECT_EQ(label->text(), "雾隐山庄");
}

class ClickedList : public UGridListView {
    // Keeps the last index reported by a click; -1 means that none has been.
    COMPONENT(ClickedList, UGridListView)
    int clicked = -1;
    void OnClick(int index) override { clicked = index; }
};

TEST_F(SmallWidgetsTest, AListFillsOnlyTheRowsThatComeIntoView) {
    const Ref<Node> node = Show(R"(<ScrollView script="USimpleListView" size="200 250" spacing="10">
                                     <UListItemView bind="itemBlueprint" size="200 100" active="false"/>
                                   </ScrollView>)");
    const auto list = node->GetComponent<IUListView>();
    const auto view = node->GetComponent<ScrollView>();
    std::vector<int> filled;
    list->SetCellRenderer([&](Node&, int index) { filled.push_back(index); });
    list->SetDataCount(100);
    RunFrames();
    view->content()->SetAnchoredPosition({0, 115});
    RunFrames();
    // Rows are 110 apart with their spacing. Moved by 115, the view covers 115 to 365, so row 0 (0
    // to 100) has left and row 3 (330 to 430) is partly in. Row 4 is filled ahead of need, and no
    // row is filled twice.
    EXPECT_THAT(filled, testing::ElementsAre(0, 1, 2, 3, 4));
    // Five rows were filled with four children, so a cell that left the view has been reused.
    EXPECT_EQ(view->content()->node().childCount(), 4);

    for (const int count : {1, 0}) {
        // With one row or none there is nothing to scroll. A division by that zero distance would
        // show up below as a position that is not finite.
        list->SetDataCount(count);
        list->Move2Next();
        list->Jump2Index(0);
        RunSeconds(1);
        EXPECT_TRUE(std::isfinite(view->content()->anchoredPosition().y));
    }
}

TEST_F(SmallWidgetsTest, AGridReportsTheCellUnderAClickAtAnyScale) {
    ComponentRegistry::Add<ClickedList>();
    const auto list = Show(R"(<ScrollView script="ClickedList" size="330 300" spacing="10" scale="1.5">
                                <UListItemView bind="itemBlueprint" size="100" active="false"/>
                              </ScrollView>)")
                          ->GetComponent<ClickedList>();
    list->SetCellRenderer([](Node& cell, int index) { cell.SetName(Format("Cell{0}", index)); });
    list->SetDataCount(10);
    // Three columns of 100 with gaps of 10 need 320 and fit into 330. Ten cells then make four
    // rows: 4 * 100 + 3 * 10 = 430.
    EXPECT_EQ(list->GetComponent<ScrollView>()->content()->size().y, 430);
    // The click is in screen coordinates and must be brought back to the unscaled list. Cell 4 has
    // its centre at (160, 160) from the top left; taken with the scale of 1.5 left in, 240 would
    // fall on cell 8.
    list->OnPointerClick({Scene::Find("Cell4")->GetComponent<UiRect>()->screenRect().center()});
    EXPECT_EQ(list->clicked, 4);
}

TEST_F(SmallWidgetsTest, TransitionsEndWhateverTheNextPanelIs) {
    enum { Before = 1, After, Unregistered };
    AddPanel(Before, "Before", "<Panel script='AbstractPanel'/>");
    AddPanel(After, "After", "<Panel script='AbstractPanel'/>");
    AddPanel(EngineUI::TransitionPanel, "Plain", "<Panel script='TransitionPanel'/>");
    AddPanel(EngineUI::ColorFadeTransition, "Fade", "<Use template='ColorFadeTransition'/>");

    const std::vector<std::pair<EngineUI, std::shared_ptr<ITransitionAction>>> effects{
        {EngineUI::TransitionPanel, nullptr},
        {EngineUI::ColorFadeTransition, nullptr},
        {EngineUI::TransitionPanel, std::make_shared<FadeInOutAction>()}};
    // Runs each effect against a next panel that exists, one that was never registered and none at
    // all. An unregistered one must leave Before on top, while -1 closes it and leaves nothing.
    for (const auto& [panel, effect] : effects) {
        for (const auto& [next, top] : {std::pair<int, int>{After, After}, {Unregistered, Before}, {-1, -1}}) {
            // Panels left by the previous combination would otherwise change what is on top.
            UIMgr::S().DestroyAllPanel();
            UIMgr::S().OpenPanel(Before);
            RunFrames();
            auto request = TransitionHelper::CreateBuilder();
            request.SetPrePanel(UIMgr::S().FindPanel(Before)).SetNeedClosePrePanel(true).SetNextPanelUIID(next);
            request.SetTransitionAction(effect).Open(panel);
            RunSeconds(3);
            EXPECT_EQ(UIMgr::S().FindTopPanel(), top) << EnumName(panel) << " to " << next;
        }
    }
    EXPECT_THAT(m_Exceptions, testing::IsEmpty());
}

TEST_F(SmallWidgetsTest, AMenuFansOutOnlyTheButtonsInUse) {
    const auto menu = Show(R"(<Box script="PopupMenu">
                                <Button bind="m_ControllerButton"/>
                                <Box bind="m_ContextRoot">
                                  <Repeat n="1 2"><Button name="Sub{n}" size="40"><Text/></Button></Repeat>
                                </Box>
                              </Box>)")
                          ->GetComponent<PopupMenu>();
    // One entry for two buttons: Sub2 takes it, and Sub1 must stay hidden when the menu opens.
    EXPECT_TRUE(menu->AddSubButton("Rest", nullptr));
    menu->OnClickSelf();
    RunSeconds(1);
    EXPECT_FALSE(Scene::Find("Sub1"));
    EXPECT_EQ(Scene::Find("Sub2")->localPosition(), Vec3(0, 45));
    // The second click folds the menu up, after which the used button is hidden as well.
    menu->OnClickSelf();
    RunSeconds(1);
    EXPECT_FALSE(Scene::Find("Sub2"));
}

TEST_F(SmallWidgetsTest, BarsFillInTurnAndGridsCentreTheirCells) {
    const Ref<Node> node =
        Show(R"(<Box script="StepProgressBar GrideLayout" row="2" col="3" cellSize="100 50" spacing="10">
                                     <Repeat n="1 2 3 4"><Image/></Repeat>
                                   </Box>)");
    node->GetComponent<StepProgressBar>()->SetProgress(0.6f);
    node->GetComponent<GrideLayout>()->BuildChild();
    const auto images = node->GetComponentsInChildren<Image>();
    // Four images share the progress: 0.6 * 4 = 2.4, so two are full, the third is at 0.4.
    EXPECT_EQ(images[1]->fillAmount(), 1);
    EXPECT_NEAR(images[2]->fillAmount(), 0.4f, 1e-5f);
    EXPECT_EQ(images[2]->uiRect().anchoredPosition(), (Vec2{110, -25}));
    // Columns are 110 apart around the centre and rows 60 apart, the first centred at -25. The
    // fourth image opens the second row at (-110, -85); the row keeps the grid's columns and is
    // not centred by itself.
    EXPECT_EQ(images[3]->uiRect().anchoredPosition(), (Vec2{-110, -85}));
}

TEST_F(SmallWidgetsTest, ACountShorterThanAFrameStillArrives) {
    const auto counter = Show("<Text script='NumberUpdateAnim'/>")->GetComponent<NumberUpdateAnim>();
    counter->InitLabel(5, "$");
    // The target exceeds 64 bits, so it must stay a BigInteger all the way to the text. The time
    // is over within the first frame, which must still write the exact end value.
    counter->SetTargetValue(BigInteger("100000000000000000000"), 0.001f);
    RunFrames();
    EXPECT_EQ(counter->GetComponent<Text>()->text(), "$100000000000000000000");
}

TEST_F(SmallWidgetsTest, SpritesComeByNameInTurnOrFromTheBackground) {
    const ResLoaderPtr loader = ResLoader::Allocate("Expected");
    const auto sprite = [&](const char* name) { return loader->LoadSync(name).As<Sprite>(); };
    const SpritePtr frames[] = {sprite("ShaZhuDao"), sprite("DaHuanDao"), sprite("ZiTenJia")};
    // A missing picture would be null and equal to a blank renderer, so the comparisons below
    // would prove nothing.
    ASSERT_TRUE(frames[0] && frames[1] && frames[2]);

    const auto anim = Show("<SpriteRenderer script='SpriteAnim'/>")->GetComponent<SpriteAnim>();
    const auto shown = [&] { return anim->GetComponent<SpriteRenderer>()->sprite; };
    anim->spriteNames = {"ShaZhuDao", "DaHuanDao", "ZiTenJia"};
    anim->UpdateSprites();
    // Half a second of offset keeps the checks, one second apart, away from the moments at which
    // the picture changes.
    RunSeconds(0.5);
    for (const int expected : {1, 2, 0, 1}) {
        EXPECT_EQ(shown(), frames[expected]);
        RunSeconds(1);
    }

    const auto renderer = Show("<SpriteRenderer script='AsyncSpriteRenderer' spriteName='ShaZhuDao' isAsync='true'/>")
                              ->GetComponent<AsyncSpriteRenderer>();
    const auto drawn = [&] { return renderer->GetComponent<SpriteRenderer>()->sprite; };
    // Loading takes an unknown number of frames, so this waits until a picture appears, but gives
    // up after 200.
    for (int frame = 0; frame < 200 && !drawn(); ++frame) RunFrames();
    EXPECT_EQ(drawn(), frames[0]);
    renderer->Load("DaHuanDao");
    renderer->Load("ZiTenJia");
    for (int frame = 0; frame < 200 && drawn() == frames[0]; ++frame) RunFrames();
    // Extra frames give the earlier request time to arrive late, which would replace the right
    // picture.
    RunFrames(10);
    EXPECT_EQ(drawn(), frames[2]) << "a picture asked for earlier does not arrive after the last";
    renderer->Load("MainMenuPanel");
    RunFrames(10);
    EXPECT_FALSE(drawn()) << "what is not a picture leaves the renderer blank";
    renderer->node().DestroyImmediate();
    // Runs a frame after the renderer is gone, so that anything still reaching for it would be
    // recorded as an exception.
    RunFrames();
    EXPECT_TRUE(m_Exceptions.empty());
}

TEST_F(SmallWidgetsTest, AToggleShowsOneOfTwoNodes) {
    const Ref<Node> node = Show(
        "<Toggle script='ToggleExtend' enableStateRoot='On' disableStateRoot='Off'><Node name='On'/><Node name='Off'/></Toggle>");
    const Ref<Node> on = node->Find("On"), off = node->Find("Off");
    // The toggle starts off, and the nodes must agree with it from the start, before it has ever
    // changed.
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    node->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
}

TEST_F(SmallWidgetsTest, AMoveStartsWhereItIsToldAndCanBeStoppedOrPlayedAgain) {
    const Ref<Node> node = Show(
        "<Box script='PositionTweenBehaviour' autoPlayOnStart='true' startPos='0 50 0' endPos='100 50 0' easeMode='Linear'/>");
    const auto move = node->GetComponent<PositionTweenBehaviour>();
    RunFrames();
    RunSeconds(0.3);
    // Halfway along after 0.3 seconds, so the whole move takes 0.6. The tolerance of 3 allows for
    // the length of a frame.
    EXPECT_NEAR(node->localPosition().x, 50, 3);
    move->StopAnim();
    RunSeconds(1);
    EXPECT_NEAR(node->localPosition().x, 50, 3);

    move->StartAnim(0.5f);
    // The argument is a delay, yet the node jumps to its start position at once instead of waiting
    // it out where it was.
    EXPECT_EQ(node->localPosition(), (Vec3{0, 50, 0}));
    RunSeconds(0.3);
    // Replaces the play that is still waiting. Had that one run on, it would by the check be 0.41
    // seconds into its 0.6 and have pulled x back to about 68.
    move->StartAnim(0);
    RunSeconds(0.61);
    EXPECT_EQ(node->localPosition(), (Vec3{100, 50, 0})) << "the first play, delayed, must not run on";
}

TEST(Gradient, LeavesAFlatMeshAlone) {
    UiMesh mesh;
    // An empty mesh has no vertex from which to take a height.
    Gradient().ModifyMesh(mesh);
    // The quad has a height of 0, so a gradient position found by dividing by the height would not
    // be a number. The colour must stay as it was.
    mesh.AddQuad({0, 0, 10, 0}, {}, {}, Color::White());
    Gradient().ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices[0].color, Color::White());
}

TEST_F(SmallWidgetsTest, TheMeshCounterCountsAMeshOnceForEachNodeAboveItOnTwoLines) {
    const auto meshOf = [](size_t points, size_t triangles) {
        auto mesh = std::make_shared<Mesh>();
        mesh->points.resize(points);
        mesh->triangles.resize(triangles * 3);
        return mesh;
    };
    const auto add = [&](const std::string& name, Node* parent, size_t points, size_t triangles) {
        const Ref<Node> node = Node::Create(name, parent);
        node->AddComponent<MeshRenderer>()->mesh = meshOf(points, triangles);
        return node;
    };
    // Counted once, twice and three times; nothing below a hidden node counts.
    const Ref<Node> top = add("Top", nullptr, 4, 2), middle = add("Middle", top, 3, 1);
    add("Low", middle, 400, 200);
    const Ref<Node> hidden = Node::Create("Hidden", top);
    add("Unseen", hidden, 1000, 1000);
    hidden->SetActive(false);
    const Ref<Node> counter = Node::Create("Counter");
    counter->AddComponent<CalculateVertsAndTris>();
    RunSeconds(0.6);

    const std::vector<Ref<Text>> labels = counter->GetComponentsInChildren<Text>();
    ASSERT_EQ(labels.size(), 2u) << labels.at(0)->text();
    // 4 + 2 * 3 + 3 * 400 = 1210 vertices, and 2 + 2 * 1 + 3 * 200 = 604 triangles.
    EXPECT_EQ(labels[0]->text(), "1,210 verts");
    EXPECT_EQ(labels[1]->text(), "604 tris");
    // The vertices' label hangs 36 design pixels above the foot of the screen, 200 from its left edge; the triangles'
    // label hangs 36 above that.
    const Vec2 foot = UiRect::Of(*labels[0]->node().parent()).worldRect().min();
    const Rect verts = labels[0]->uiRect().worldRect(), tris = labels[1]->uiRect().worldRect();
    EXPECT_FLOAT_EQ(verts.x - foot.x, 200);
    EXPECT_FLOAT_EQ(verts.max().y - foot.y, 36);
    EXPECT_FLOAT_EQ(tris.x - foot.x, 200);
    EXPECT_FLOAT_EQ(tris.max().y - foot.y, 72);
}

TEST(PositionTrigger, FiresOnceForEachPointPassedAndNeverHangs) {
    int fired = 0;
    PositionTrigger trigger;
    // The trigger starts at 100 and the position stands at 260. Each firing returns the distance
    // to the next point, so it fires at 100, 150, 200 and 250 and then waits at 300.
    trigger.Init(
        {0, 100}, [] { return Vec3(0, 260); }, [&] { return ++fired <= 4 ? 50.0f : 0.0f; },
        PositionTrigger::DirMode::Y);
    trigger.Refresh();
    EXPECT_EQ(fired, 4);
    // Shifts the waiting point from 300 to 200, which is passed again. The fifth firing returns 0,
    // and a point that no longer advances must end the loop rather than fire for ever.
    trigger.AddTriggerOffset(-100);
    trigger.Refresh();
    EXPECT_EQ(fired, 5);
}

} // namespace
} // namespace Brask
