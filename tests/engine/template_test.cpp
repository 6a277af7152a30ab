/*
 * Parses XML templates, makes nodes from them and checks the bound fields and the messages for
 * mistakes. The fixture first registers the components, a finder for template sources, and a style
 * and a piece, since a Template looks these names up while it is constructed. Mistakes throw at
 * that point, unboundFields lists references left open, and Instantiate makes the nodes.
 */
#include "engine/assets/assets.h"
#include "engine/host/application.h"
#include "engine/scene/component_registry.h"
#include "engine/templates/template.h"
#include "engine/templates/template_library.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace {

// Attributes name fields without their prefix: glow sets m_Glow and label sets m_Label.
class Lamp : public Component {
    COMPONENT(Lamp, Component)
    float m_Glow = 1;
    std::string m_Label;
    FIELDS(m_Glow, m_Label)
};

// Lamp's fields can be set here too, so glow on a Shrine goes to the inherited m_Glow.
class Shrine : public Lamp {
    COMPONENT(Shrine, Lamp)
    Ref<Node> m_Door;
    OptionalRef<Node> m_Spare;
    std::vector<Ref<Lamp>> m_Lamps;
    FIELDS(m_Door, m_Spare, m_Lamps)
};

class TemplateTest : public SceneTest {
protected:
    TemplateTest() {
        ComponentRegistry::Add<Lamp, Shrine>();
        // Every name but Candle gives nullopt, which the test of mistakes relies on for its
        // missing template.
        TemplateLibrary::SetSourceFinder([](const std::string& name) -> std::optional<TemplateLibrary::Source> {
            if (name == "Candle") return TemplateLibrary::Source{"<Lamp glow='0.5'/>", "Candle.xml"};
            return std::nullopt;
        });
        // The door argument of Porch names the field to bind and also decides whether that node is
        // made. What is written inside a Porch takes the place of Slot, beneath Sign.
        TemplateLibrary::AddPieces(XmlElement::Parse(R"(
            <Pieces>
              <Style name="bright" glow="9" label="bright"/>
              <Piece name="Porch" door="" caption="">
                <Node layer="Facility">
                  <Node if="{door}" bind="{door}"/>
                  <Lamp name="Sign" label="{caption}"><Slot/></Lamp>
                </Node>
              </Piece>
            </Pieces>)",
                                                     "Pieces.xml"));
    }
    /// Mounting puts the game's own pieces and templates back for the tests that follow.
    ~TemplateTest() override { Assets::Mount(Application::programFolder() + "/content.apk"); }
};

TEST_F(TemplateTest, CopiesPointIntoThemselves) {
    // Repeat puts 1 and then 2 for {n}, giving Lamp1 and Lamp2. Nothing here supplies {0}, so it
    // stays in the caption as written.
    const Template shrine(R"(
        <Porch script="Shrine" door="m_Door" caption="{0} lamps" glow="2" spare="@Candle">
          <Repeat n="1 2"><Lamp name="Lamp{n}" bind="m_Lamps" style="bright" glow="{n}" pos="{n} 0"/></Repeat>
          <Use template="Candle" bind="m_Lamps"/>
        </Porch>)",
                          "Temple", "Temple.xml");
    EXPECT_THAT(shrine.unboundFields(), testing::IsEmpty());

    const Ref<Node> node = shrine.Instantiate();
    const Ref<Shrine> copy = node->GetComponent<Shrine>();
    EXPECT_EQ(copy->m_Glow, 2);
    // The node has no name attribute and takes its name from the field it is bound to: m_Door
    // gives Door.
    EXPECT_EQ(copy->m_Door->Path(), "Temple/Door");
    EXPECT_EQ(copy->m_Door->layer(), static_cast<int>(Layer::Facility));
    EXPECT_EQ(copy->m_Spare->name(), "Candle");
    EXPECT_FALSE(copy->m_Spare->activeInHierarchy());
    EXPECT_EQ(node->Find("Sign")->GetComponent<Lamp>()->m_Label, "{0} lamps");

    ASSERT_EQ(copy->m_Lamps.size(), 3u);
    // The lamp is looked up from this copy's own root, so a reference into anything else would
    // fail. The list follows the order of the document: Lamp1, Lamp2, then Candle's lamp.
    EXPECT_EQ(copy->m_Lamps[1], node->Find("Sign/Lamp2")->GetComponent<Lamp>());
    // The lamp's own glow of 2 wins over the 9 of its style, while the label, which the lamp does
    // not give, comes from the style.
    EXPECT_EQ(copy->m_Lamps[1]->m_Glow, 2);
    EXPECT_EQ(copy->m_Lamps[1]->m_Label, "bright");
    EXPECT_EQ(copy->m_Lamps[2]->m_Glow, 0.5f);
}

TEST_F(TemplateTest, MistakesNameTheirLine) {
    for (const char* mistake : {"<Torch/>", "<Lamp glow='much'/>", "<Lamp colour='red'/>", "<Lamp bind='m_Nothing'/>",
                                "<Node bind='m_Lamps'/>", "<Lamp style='dim'/>", "<Shrine door='Nowhere'/>",
                                "<Use template='Missing'/>", "<Lamp slot='roof'/>"}) {
        const auto build = [&] { Template("<Shrine>\n" + std::string(mistake) + "</Shrine>", "Bad", "Bad.xml"); };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(testing::StartsWith("Bad.xml:2: "))) << mistake;
    }
    // An open Ref is listed and does not throw. The optional m_Spare and the list m_Lamps are left
    // open as well, but are not reported.
    EXPECT_THAT(Template("<Porch script='Shrine'/>", "Bare", "Bare.xml").unboundFields(),
                testing::ElementsAre("Bare.xml:1: Shrine.m_Door is not bound"));
}

} // namespace
