#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "framework/ui/tweens/tween_shortcuts.h"
#include "framework/ui/widgets/time_label.h"
#include "framework/ui/world/world_ui.h"
#include "support/panel_test.h"

namespace Brask {
namespace {

class SmallWidgetsTest : public PanelTest {
protected:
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
    EXPECT_EQ(label->textLabel()->text(), "00:02");
    RunSeconds(2.5);
    EXPECT_EQ(reached, 0);
    RunSeconds(3);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(label->textLabel()->text(), "00:00");
}

TEST_F(SmallWidgetsTest, TheTypewriterNeverCutsACharacter) {
    const auto label = Show("<Text/>")->GetComponent<Text>();
    const Tween typing = TweenHelper::DoText(label, "雾隐山庄", 0.25f).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_EQ(label->text(), "雾隐");
    typing.Complete();
    EXPECT_EQ(label->text(), "雾隐山庄");
}

} // namespace
} // namespace Brask
