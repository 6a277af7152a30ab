/*
 * Builds small screens from markup, lets the driver run a frame, and compares what TextFit reports
 * with the fault that the markup was made to have. FaultsOf and FaultsOfPanels only wrap their
 * markup in canvases; FaultsOfScene does the work for both. TextFit::Faults takes no scene, so a
 * screen has to be gone before the next one is checked. An empty result means that no fault was
 * found.
 */
#include "base/text.h"
#include "dev/driver.h"
#include "dev/text_fit.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

class TextFitTest : public testing::Test {
protected:
    // The driver is a member and so exists before this body runs.
    TextFitTest() {
        Assets::Names(AssetKind::Template); // The first look at the package brings in the theme.
        m_Driver.Step();
    }

    /// What the check says of a screen that holds `xml`, as a line each.
    std::string FaultsOf(const std::string& xml) {
        // The names given here make up the paths in the expected messages, such as
        // Screen/Canvas/Panel/Row/Text.
        return FaultsOfScene(R"(<Canvas script="CanvasScaler" layer="UI"><Canvas name="Panel" fill="both">)" + xml +
                             "</Canvas></Canvas>");
    }

    /// The same for two panels, the second painted over the first.
    std::string FaultsOfPanels(const std::string& below, const std::string& over) {
        // Both panels fill the screen and sort for themselves; order 20 over order 10 is what puts
        // the second on top.
        return FaultsOfScene(R"(<Canvas script="CanvasScaler" layer="UI">
            <Canvas name="Below" fill="both" overrideSorting="true" order="10">)" +
                             below + R"(</Canvas><Canvas name="Over" fill="both" overrideSorting="true" order="20">)" +
                             over + "</Canvas></Canvas>");
    }

    std::string FaultsOfScene(const std::string& xml) {
        const Ref<Node> screen = Template("<Node><Camera/>" + xml + "</Node>", "Screen", "test").Instantiate();
        // Runs a frame so that the new nodes are laid out before they are measured.
        m_Driver.Step();
        const std::string faults = Join(TextFit::Faults(), "\n");
        // The step after Destroy lets the removal take effect. Without it, texts of this screen
        // could show up among the faults of the next case.
        screen->Destroy();
        m_Driver.Step();
        return faults;
    }

    Driver m_Driver;
};

// These are near misses of the faults in the next test. Two counts at size 20 pass with a gap of
// 24 and fail there with 8, and two Chinese characters may touch, as they do within a word.
TEST_F(TextFitTest, WordsThatFitPass) {
    EXPECT_EQ(FaultsOf(R"(<Row gap="24"><Text text="1128/1500" fontSize="20"/><Text text="1168/1300" fontSize="20"/>
                          <Text text="Needs Great Hall" fontSize="20" width="120" maxLines="2"/></Row>
                          <Stack pos="0 300"><Image size="92"/><Text text="3" fontSize="22"/></Stack>
                          <List height="200" pos="0 200"><Column name="Cell"><Image size="100" color="#3a6ea5"/>
                            <Text text="Ring" margin="0 -10 0 0"/></Column></List>
                          <Row name="Title" gap="10" pos="0 -300"><Text text="Delete" fontSize="40"/>
                            <Text text="account" fontSize="40"/></Row>
                          <Row pos="0 -400"><Text text="讲" fontSize="40"/><Text text="武" fontSize="40"/></Row>)"),
              "");
}

TEST_F(TextFitTest, FindsWordsThatDoNotFit) {
    // The first two cases concern the size as shown: 19 is too small although 20 passes above, and
    // a name set at 20 in a width of 96 is reported at 17-odd, the size it was shrunk to. The rest
    // concern place: neighbours, the box, the screen's edge, a mask and a picture's border.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Text text="Light, airy, and flowers in spring." fontSize="19"/>)",
         "\"Light, airy, and flowers in spring.\" is 19.0 px"},
        {R"(<Text text="Lingshuang" fontSize="20" width="96"/>)", "\"Lingshuang\" is 17."},
        {R"(<Row gap="8"><Text text="991/1500" fontSize="20"/><Text text="995/1300" fontSize="20"/></Row>)",
         "\"991/1500\" runs into Screen/Canvas/Panel/Row/Text \"995/1300\""},
        {R"(<Row gap="2"><Text text="1500" fontSize="20"/><Text text="5" fontSize="20"/></Row>)",
         "\"1500\" runs into Screen/Canvas/Panel/Row/Text \"5\""},
        {R"(<Text text="Learn" size="80 30"/><Text text="Founder's" pos="0 10"/>)", "\"Learn\" overlaps"},
        {R"(<Text text="far too long for its box" width="40" height="30" maxLines="1"/>)", "runs out of its rectangle"},
        {R"(<Text text="Off the edge" anchor="left" pos="-30 0"/>)", "runs off the screen"},
        {R"(<Box script="Mask" size="60 30"><Text text="Half shown" size="200 30"/></Box>)", "is cut by"},
        {R"(<List height="200"><Column name="Row"><Image size="100" color="#3a6ea5"/></Column>
                              <Text name="Tag" text="Learn" margin="0 -20 0 0"/></List>)",
         "\"Learn\" crosses the picture"},
    };
    for (const auto& [xml, fault] : cases) EXPECT_THAT(FaultsOf(xml), testing::HasSubstr(fault)) << xml;
}

// A text may lie on its own panel's pictures, and be hidden whole by a panel over it, or put behind its dimmer.
TEST_F(TextFitTest, PanelsOverOthersPass) {
    // The first panel over these puts an opaque 400 by 200 picture on the Coins text, covering y
    // from 0 to 200 around its 100. The smaller picture spans x from -10 to 90 across the Food
    // text at 0, and that passes as well.
    const char* lower = R"(<Text text="Coins 1128" pos="0 100"/><Text text="Food 995" pos="0 -300"/>)";
    EXPECT_EQ(FaultsOfPanels(lower, R"(<Image size="400 200" pos="0 100" color="#3a6ea5"><Text text="Confirm"/></Image>
                                     <Image size="100 100" pos="40 -300" color="#3a6ea5"/>)"),
              "");
    // The dimmer is see-through too, with an alpha of 99 in hex, or 60 percent. It passes because
    // it fills the screen, unlike the small see-through picture in the next test.
    EXPECT_EQ(FaultsOfPanels(lower, R"(<Image fill="both" color="#00000099"/>
                                     <Image size="400 200" color="#3a6ea5"><Text text="Really?"/></Image>)"),
              "");
}

TEST_F(TextFitTest, FindsTextsOnAndUnderOtherPanels) {
    // Each case is the upper panel; the lower stays the same. The last one shows that a picture
    // which is fine under its own panel's text is a fault under another's.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Image size="100 100" pos="40 0" color="#3a6ea580"/>)",
         "\"Coins 1128\" is under the see-through picture Screen/Canvas/Over/Image"},
        {R"(<Text text="Learn" pos="30 0"/>)", "\"Learn\" overlaps Screen/Canvas/Below/Text \"Coins 1128\""},
        // An unseen blocker that swallows taps over the whole screen puts nothing behind it.
        {R"(<Blocker/><Text text="Learn" pos="30 0"/>)", "\"Learn\" overlaps Screen/Canvas/Below/Text \"Coins 1128\""},
        {R"(<Text text="Learn" pos="0 -200"/>)", "\"Learn\" lies on the picture Screen/Canvas/Below/Image"},
    };
    const char* lower = R"(<Text text="Coins 1128"/><Image size="300 100" pos="0 -200" color="#3a6ea5"/>)";
    for (const auto& [over, fault] : cases) EXPECT_THAT(FaultsOfPanels(lower, over), testing::HasSubstr(fault)) << over;
}

// The words that a thing of the world shows, and the picture that holds them, keep off the face of its figure.
TEST_F(TextFitTest, FindsWorldWordsOnAFace) {
    // The canvas is scaled by 1/64, so a bubble at 60 sits about 0.94 world units above the
    // figure's origin, over the face, and one at 140 about 2.19, clear of it.
    const auto faultsWithWordsAt = [this](int height) {
        return FaultsOfScene(fmt::format(R"(<Node name="Figure"><Skeleton rig="Humanoid" figure="Character_good_1"/>
            <Canvas scale="0.015625" order="62"><Column script="Image" sprite="SpeechBubble" pos="0 {}"
              padding="18 12"><Text text="Off to the woods"/></Column></Canvas></Node>)",
                                         height));
    };
    EXPECT_THAT(faultsWithWordsAt(60), testing::HasSubstr("\"Off to the woods\" covers the face of its figure"));
    EXPECT_EQ(faultsWithWordsAt(140), "");
}

} // namespace
