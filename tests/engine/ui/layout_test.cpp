/*
 * Builds small layouts from XML and compares the resulting rectangles, line starts and vertices
 * with figures worked out by hand. The origin is the middle of a 720x1280 screen and y points up,
 * so a centred root reaches half its size to each side. Several tests then change the tree,
 * hiding, reordering, copying or resizing, and read again to see that the layout follows.
 */
#include "engine/ui/ui_test.h"

#include "engine/render/scene_painter.h"

using LayoutTest = UiTest;

TEST_F(LayoutTest, RowsAndColumnsFollowTheirChildren) {
    Show(R"(<Column width="300" padding="10" gap="5">
              <Row name="Top" fill="x" gap="10"><Box name="A" size="50 40"/><Box name="B" grow="1" height="20"/></Row>
              <Box name="C" size="100"/>
              <Box name="Badge" size="20" anchor="top-right" pos="5 5"/>
            </Column>)");
    // Height is 10 + 40 + 5 + 100 + 10 = 165; Badge is anchored and takes no room. B starts at
    // -150 + 10 + 50 + 10 = -80, gets the remaining 280 - 60 = 220, and is centred in the row's
    // 40.
    EXPECT_EQ(RectOf("Root"), (Rect{-150, -82.5, 300, 165}));
    EXPECT_EQ(RectOf("B"), (Rect{-80, 42.5, 220, 20}));
    EXPECT_EQ(RectOf("Badge").max(), (Vec2{155, 87.5}));

    Get<UiRect>("A")->SetActive(false);
    Get<UiRect>("C")->node().SetAsFirstSibling();
    // With A hidden the row is only 20 high and loses a gap, so B has the full 280. The column
    // shrinks to 145, and the badge's top comes down to 72.5 + 5.
    EXPECT_EQ(RectOf("B"), (Rect{-140, -62.5, 280, 20}));
    EXPECT_EQ(RectOf("Badge").max(), (Vec2{155, 77.5}));
}

TEST_F(LayoutTest, GridFitsAsManyColumnsAsItCan) {
    Show(R"(<Grid maxWidth="250" gap="10"><Repeat n="1 2 3 4"><Box name="Cell{n}" size="70 50"/></Repeat></Grid>)");
    // Three columns take 3 * 70 + 2 * 10 = 230; a fourth would need 310, over the 250 allowed.
    // Cell4 therefore opens the second row.
    EXPECT_EQ(RectOf("Root").size(), (Vec2{230, 110}));
    EXPECT_EQ(RectOf("Cell4"), (Rect{-115, -55, 70, 50}));
}

TEST_F(LayoutTest, AnchoredElementsKeepTheirPlaceThroughMovesCopiesAndResizes) {
    const Ref<Node> root =
        Show(R"(<Box fill="both"><Box name="Corner" size="10" anchor="top-left" pos="4 -4"/></Box>)");
    const Ref<UiRect> corner = Get<UiRect>("Corner");
    // The screen's corner is (-360, 640). The offset puts the box's top left at (-356, 636), and
    // its lower edge is 10 below that.
    EXPECT_EQ(corner->worldRect().min(), (Vec2{-356, 626}));
    EXPECT_EQ(Instantiate(corner->node(), root)->GetComponent<UiRect>()->worldRect(), corner->worldRect());

    // Setting a world position must be turned back into an offset from the anchor, or the resize
    // below would lose the move.
    corner->node().SetPosition({-300, 600});
    EXPECT_EQ(corner->anchoredPosition(), (Vec2{60, -40}));
    Screen::SetSize(360, 840);
    Run(1);
    // The design width stays 720 and the height follows the screen's shape: 840 * 720 / 360 =
    // 1680.
    EXPECT_EQ(Get<UiRect>("Root")->size(), (Vec2{720, 1680}));
    EXPECT_EQ(corner->anchoredPosition(), (Vec2{60, -40}));
}

TEST_F(LayoutTest, PopupGrowsWithItsListUntilTheListMustScroll) {
    Show(R"(<Popup><List name="List" grow="1" gap="0" padding="0"><Box name="Item" size="300"/></List></Popup>)");
    EXPECT_EQ(RectOf("List").height, 300);
    for (int i = 0; i < 9; ++i) Instantiate(Get<UiRect>("Item")->node(), &Get<UiRect>("Content")->node());
    // The frame stops growing at 1090 although ten items need 3000; the content keeps its full
    // height and the list shows a part of it.
    EXPECT_EQ(RectOf("Frame").height, 1090);
    EXPECT_LT(RectOf("List").height, 1090);
    EXPECT_EQ(RectOf("Content").height, 3000);
}

TEST_F(LayoutTest, TextBreaksWhereEachLanguageAllows) {
    const struct {
        const char* text;
        std::vector<int> lineStarts;
    } cases[] = {
        {"一二三四五六七", {0, 5}}, {"一二三四五，六", {0, 4}},
        {"一二三四“五六”", {0, 4}}, {"hello whole world", {0, 6, 12}},
        {"一\n\n二", {0, 2, 3}},    {"<color=#ff000000>一二</color>三四五六", {17, 30}},
    };
    Show(R"(<Text width="100" fontSize="20"/>)");
    for (const auto& [text, lineStarts] : cases) {
        Get<Text>("Root")->SetText(text);
        EXPECT_EQ(Get<Text>("Root")->lineStarts(), lineStarts) << text;
    }
}

TEST_F(LayoutTest, ABulletedLineWrapsUnderItsTextAndTheNextBulletStartsAtTheEdge) {
    const struct {
        const char* text;
        int secondLine, nextBullet; ///< Letters.
    } cases[] = {{"· hello whole world\n· one", 8, 20}, {"· 一二三四五六七\n· 八", 6, 10}};
    Show(R"(<Text width="100" fontSize="20" align="left"/>)");
    const Ref<Text> text = Get<Text>("Root");
    for (const auto& [source, secondLine, nextBullet] : cases) {
        text->SetText(source);
        ASSERT_EQ(text->lineStarts().at(1), secondLine) << source;
        // Letter 2 is the first after the bullet and its blank, so wrapped text must line up with
        // it, while the next bullet returns to letter 0's edge.
        EXPECT_EQ(text->CaretAt(secondLine).x, text->CaretAt(2).x) << source;
        EXPECT_EQ(text->CaretAt(nextBullet).x, text->CaretAt(0).x) << source;
    }
}

TEST_F(LayoutTest, LongLabelsStayInsideTheirButtons) {
    Show(R"(<Row width="480" gap="10"><Button name="A" style="primary" text="Yes"/>
              <Button name="B" style="advert" text="Watch an advertisement to double the reward"/></Row>)");
    EXPECT_GE(RectOf("A").x, -240);
    EXPECT_LE(RectOf("B").max().x, 240);

    const Ref<Text> label = Get<UiRect>("B")->GetComponentInChildren<Text>();
    // Without this check an empty mesh would let the loop pass having tested nothing.
    ASSERT_FALSE(label->mesh().vertices.empty());
    for (const Vertex& vertex : label->mesh().vertices) {
        EXPECT_TRUE(RectOf("B").Contains(label->node().localToWorld().Point(vertex.position)));
    }
}

TEST_F(LayoutTest, CodeWinsOverAKeyThatWasNotLookedUpYet) {
    Text::translate = {this, [](const std::string& key) { return "[" + key + "]"; }};
    const Ref<Node> root = Show(R"(<Row active="false"><Text name="A" key="a"/><Text name="B" key="b"/></Row>)");
    // The row is still inactive, so B's key has not been looked up; activating it must not write
    // over this text.
    Get<Text>("B")->SetText("set");
    root->SetActive(true);
    EXPECT_EQ(Get<Text>("A")->text(), "[a]");
    EXPECT_EQ(Get<Text>("B")->text(), "set");
}

TEST_F(LayoutTest, RowsScrolledOutOfViewAreNotPainted) {
    Show(
        R"(<Panel><List height="200"><Box name="Item" height="100" fill="x"><Text text="弟子"/></Box></List></Panel>)");
    for (int i = 0; i < 200; ++i) Instantiate(Get<UiRect>("Item")->node(), &Get<UiRect>("Content")->node());
    ScenePainter painter;
    const std::size_t vertices = painter.Paint().vertices().size();
    EXPECT_GT(vertices, 0u);
    // Some two rows fit in the window. Painting all 201, with two characters in each, would go far
    // beyond this.
    EXPECT_LT(vertices, 100u);
}
