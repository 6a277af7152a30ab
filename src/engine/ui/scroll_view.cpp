/*
 * Scrolls content by shifting its anchored position inside a range that is measured afresh from
 * the layout for each move. `MeasureTravel` says where the view lies over the content and how far
 * it may go, and `MoveTo` turns a wanted offset into a shift. Drags and the wheel move the content
 * at once. Then `AfterFrame` samples the speed of a drag, clamps after a change of size, or lets
 * `Coast` use up the velocity, and reports a changed position last.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace {

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

constexpr float kFriction = 2.6f; ///< Coasting slows by a factor of e this many times a second.
constexpr float kRestingSpeed = 8;
constexpr float kSpringTime = 0.09f;
constexpr float kLongestStretch = 160; ///< How far beyond an end the content can be pulled.
constexpr float kWheelStep = 90;
constexpr float kShortestThumb = 36;

// Half of a small pull gets through, and less and less of a long one: a pull of 320 gives 160 *
// 320 / 640 = 80, and no pull reaches 160. The sign is kept.
float Stretch(float pull) {
    return kLongestStretch * pull / (std::abs(pull) + 2 * kLongestStretch);
}

} // namespace

Ref<UiRect> ScrollView::content() const {
    if (m_Scrolled || node().childCount() == 0) return m_Scrolled;
    Ref<Node> named = node().Find("Content");
    if (!named) named = node().Find("Viewport/Content");
    return (named ? named : node().GetChild(0))->GetComponent<UiRect>();
}

UiRect& ScrollView::viewport() const {
    const Ref<UiRect> scrolled = content();
    return scrolled && scrolled->parentRect() ? *scrolled->parentRect() : uiRect();
}

Vec2 ScrollView::Measure(float maxWidth) {
    const Ref<UiRect> scrolled = content();
    if (!scrolled) return {};
    const Vec2 size = scrolled->Measure(horizontal ? kUnbounded : maxWidth);
    return {std::min(size.x, maxWidth), size.y};
}

Vec2 ScrollView::Travel::Clamp(Vec2 point) const {
    return {std::clamp(point.x, least.x, most.x), std::clamp(point.y, least.y, most.y)};
}

ScrollView::Travel ScrollView::MeasureTravel() const {
    const Ref<UiRect> scrolled = content();
    if (!scrolled) return {};
    const Rect view = viewport().rect(), bounds = scrolled->rect();
    // `bounds` is in the content's own space, so its local position is taken off too, to compare
    // it with the view. Content 300 high in a view 100 high may travel from 0 to 200.
    Travel travel{view.min() - bounds.min() - scrolled->node().localPosition().xy(), {}, bounds.size() - view.size()};
    for (const auto axis : kAxes) {
        // On a locked axis both ends become the present offset, so clamping leaves it alone.
        // Content 60 high in a view of 100 has a `most` of -40: a pivot of 1 keeps that and the
        // tops meet, a pivot of 0 makes it 0 and the bottoms meet.
        if (!(axis == &Vec2::x ? horizontal : vertical)) {
            travel.least.*axis = travel.most.*axis = travel.offset.*axis;
        } else if (travel.most.*axis < 0) {
            // Content that is shorter than the view rests at the side of its pivot.
            travel.least.*axis = travel.most.*axis *= scrolled->pivot().*axis;
        }
    }
    return travel;
}

void ScrollView::MoveTo(const Travel& travel, Vec2 offset) {
    const Ref<UiRect> scrolled = content();
    if (scrolled && Distance(offset, travel.offset) > 0.001f) {
        // The signs are opposed because a larger offset shows a higher part of the content, which
        // has to move down for it.
        scrolled->SetAnchoredPosition(scrolled->anchoredPosition() + travel.offset - offset);
    }
}

Vec2 ScrollView::normalizedPosition() {
    const Travel travel = MeasureTravel();
    Vec2 position{0, 1};
    for (const auto axis : kAxes) {
        // An axis passes this test only when it scrolls and its content is longer than the view.
        // There `least` is 0, so dividing by `most` is enough. A stretched view gives values
        // outside 0 to 1.
        if (travel.most.*axis > travel.least.*axis) position.*axis = travel.offset.*axis / travel.most.*axis;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    const Travel travel = MeasureTravel();
    MoveTo(travel, travel.least + (travel.most - travel.least) * position);
    StopMovement();
}

bool ScrollView::WantsDrag(const PointerEvent& event) {
    const Vec2 way = event.position - event.pressPosition;
    // A slanting start is more often a careless scroll than a swipe meant for something else.
    return (horizontal && 2 * std::abs(way.x) > std::abs(way.y)) || (vertical && 2 * std::abs(way.y) > std::abs(way.x));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_IsDragged = true;
    m_DragStartOffset = m_LastOffset = MeasureTravel().offset;
    // The point before this frame's movement, so that the first `OnDrag` counts that movement as
    // well.
    m_DragStartPoint = viewport().ScreenToLocalPoint(event.position - event.delta);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Travel travel = MeasureTravel();
    // Reckoned from the start of the drag, not from the last frame, so the damping of `Stretch`
    // does not pile up from frame to frame.
    const Vec2 wanted = m_DragStartOffset + m_DragStartPoint - viewport().ScreenToLocalPoint(event.position);
    const Vec2 allowed = travel.Clamp(wanted), pull = wanted - allowed;
    MoveTo(travel, allowed + Vec2{horizontal ? Stretch(pull.x) : 0, vertical ? Stretch(pull.y) : 0});
}

void ScrollView::OnWheel(float notches) {
    const Travel travel = MeasureTravel();
    MoveTo(travel, travel.Clamp(travel.offset + (vertical ? Vec2{0, notches} : Vec2{-notches, 0}) * kWheelStep));
    StopMovement();
}

void ScrollView::AfterFrame() {
    const Travel travel = MeasureTravel();
    const float seconds = std::min(Time::unscaledDeltaTime(), 0.1f);
    const bool resized =
        Distance(std::exchange(m_LastRange, travel.most - travel.least), travel.most - travel.least) > 0.1f;
    if (m_IsDragged) {
        // The velocity is smoothed: a frame of 0.02 s moves it 40% of the way to the newest speed,
        // and one of 0.05 s or more replaces it. A frame without time is skipped, as it would
        // divide by zero.
        if (seconds > 0) m_Velocity = Lerp(m_Velocity, (travel.offset - m_LastOffset) / seconds, Clamp01(seconds * 20));
        m_LastOffset = travel.offset;
    } else if (resized) {
        MoveTo(travel, travel.Clamp(travel.offset));
    } else {
        Coast(travel, seconds);
    }

    // Measured again, because the content may just have moved. The first run only records the
    // position, since an empty `m_Reported` counts as unchanged.
    const Vec2 position = normalizedPosition();
    if (std::exchange(m_Reported, position).value_or(position) != position) onValueChanged(position);
}

void ScrollView::Coast(const Travel& travel, float seconds) {
    const Vec2 home = travel.Clamp(travel.offset);
    Vec2 offset = travel.offset;
    for (const auto axis : kAxes) {
        float& speed = m_Velocity.*axis;
        if (std::abs(offset.*axis - home.*axis) > 0.5f) {
            offset.*axis = SmoothDamp(offset.*axis, home.*axis, speed, kSpringTime, seconds);
            continue;
        }
        speed = std::abs(speed) > kRestingSpeed ? speed * std::exp(-kFriction * seconds) : 0;
        // Starting from `home` removes the last half unit of a spring. The step may pass an end,
        // and the next frame's spring then takes over with the speed that is left.
        offset.*axis = home.*axis + speed * seconds;
    }
    MoveTo(travel, offset);
}

void ScrollView::WhenDisabled() {
    m_IsDragged = false;
    StopMovement();
}

void ScrollView::EndPaint(const UiPaint& paint) {
    const float range = m_Thumb && vertical ? m_LastRange.y : 0;
    if (range < 1) return;
    const Rect track = Insets{0, 4, 0, 4}.Shrink(uiRect().placedRect());
    // The thumb's share of the track is roughly the view's share of the content: a track of 300
    // with a range of 300 gives 150. Below, the position is clamped so that a stretched view keeps
    // its thumb on the track.
    const Vec2 size{m_Thumb->size.x, std::max(kShortestThumb, track.height * track.height / (track.height + range))};
    paint.list.transform = paint.toScreen;
    paint.list.AddSliced(*m_Thumb, AlignWithin(track, size, {1, Clamp01(normalizedPosition().y)}), Color::White());
}
