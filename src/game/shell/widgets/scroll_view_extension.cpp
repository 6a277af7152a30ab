/*
 * Turns a child's place in a scroll view into a scroll position from 0 to 1. Two overloads read
 * where the child really stands, while the third works it out from the first child's size, the
 * layout's gap and the index. All divide by the content's length less the viewport's, and return
 * early when that is not positive.
 */
#include "game/shell/widgets/scroll_view_extension.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/runtime/core/log.h"

namespace Moxhaven::Game {
namespace {

Ref<UiRect> ChildRect(const UiRect& parent, int index) {
    if (index < 0 || index >= parent.node().childCount()) return nullptr;
    return parent.node().GetChild(index)->GetComponent<UiRect>();
}

} // namespace

float ScrollViewExtension::GetScrollViewNormalizedPosition(ScrollView& scrollView, UiRect* content, int index,
                                                           float delta) {
    const Ref<UiRect> child = content ? ChildRect(*content, index) : nullptr;
    if (!child || !scrollView.content()) return 0;
    const float range = content->size().y - scrollView.viewport().size().y;
    // Content 1000 high in a viewport of 400 leaves a range of 600, so a child at 150 with a delta
    // of 30 gives 0.3.
    return range > 0 ? Clamp01((child->node().localPosition().y + delta) / range) : 0;
}

float ScrollViewExtension::GetScrollViewNormalizedPosition(ScrollView& scrollView, int index) {
    return GetScrollViewNormalizedPosition(scrollView, scrollView.content(), index, 0);
}

float ScrollViewExtension::GetScrollViewNormalizedPosition(ScrollView& scrollView, int index, bool inverse,
                                                           float pixelOffset) {
    const float fallback = inverse ? 1 : 0;
    const auto fail = [fallback](const char* reason) {
        Log::e(reason);
        return fallback;
    };
    const Ref<UiRect> content = scrollView.content();
    if (!content) return fail("ScrollView的Content或Viewport为空");
    const Ref<UiRect> first = ChildRect(*content, 0);
    if (!first) return fail("Content下面没有物体或不是RectTransform");
    const bool vertical = scrollView.vertical;
    if (vertical && scrollView.horizontal) return fail("暂时不处理ScrollView的vertical和horizontal同时勾选的情况");
    // A view that scrolls on neither axis is no error, so nothing is logged.
    if (!vertical && !scrollView.horizontal) return fallback;
    const Ref<Layout> layout = content->GetComponent<Layout>();
    if (vertical && !layout.As<Column>()) return fail("获取VerticalLayoutGroup失败");
    if (!vertical && !layout.As<Row>()) return fail("获取HorizontalLayoutGroup失败");

    const auto along = vertical ? &Vec2::y : &Vec2::x;
    const float range = (content->size() - scrollView.viewport().size()).*along;
    if (range <= 0) return fallback;
    // The sign makes a positive offset lower the result in a column and raise it in a row,
    // whichever end the index counts from. In a column with children of 100, gap 10, index 3,
    // offset 20 and range 620: 310 / 620 = 0.5, or inverse 1 - 350 / 620, about 0.44.
    const float way = (first->size().*along + layout->gap()) * static_cast<float>(index) +
                      (vertical == inverse ? pixelOffset : -pixelOffset);
    return Clamp01(inverse ? 1 - way / range : way / range);
}

} // namespace Moxhaven::Game
