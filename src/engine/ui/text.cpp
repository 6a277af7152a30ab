/*
 * Sets text in a rectangle and turns it into textured quads. `Show` stores a new text and drops
 * the parsed paragraph, which `paragraph` builds again when it is next needed. `Fit` chooses the
 * font size and the line breaks, and measuring, the caret, the bounds and the mesh all go through
 * it. `LineOrigin` then places each line, so the caret and the letters agree. Widths in a
 * paragraph are in font sizes, so a change of size needs no new parsing.
 */
#include "engine/ui/text.h"

#include "engine/ui/typesetting/font.h"
#include "engine/ui/typesetting/glyph_atlas.h"

namespace {

constexpr float kSmallestFontSize = 10;
constexpr float kShrinkStep = 0.96f;
/// Below this share of its size, a text reads better with one line more than it was meant to have.
constexpr float kSqueezed = 0.68f;
/// The face is a fine brush; this much more ink, in design pixels all round, holds its own beside the drawings.
constexpr float kExtraWeight = 0.36f;
constexpr int kLargestGlyph = 256;

} // namespace

const std::string& Text::text() {
    if (!m_IsTranslated) Translate();
    return m_Text;
}

void Text::Translate() {
    if (m_Key.empty()) return;
    // Set before `Show`, whose `OnTextChanged` may call `text()` and would otherwise look the key
    // up again.
    m_IsTranslated = true;
    Show(translate ? translate(m_Key) : m_Key);
}

void Text::SetText(std::string text) {
    // Without a key, a later `Translate` returns early and cannot overwrite this text.
    m_Key.clear();
    Show(std::move(text));
}

void Text::Show(std::string text) {
    // This also ends the recursion when `OnTextChanged` sets the text again to what it already is.
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Paragraph.reset();
    MarkMeshDirty();
    uiRect().MarkDirty();
    OnTextChanged();
}

void Text::SetFontSize(float size) {
    m_FontSize = size;
    MarkMeshDirty();
    uiRect().MarkDirty();
}

const Paragraph& Text::paragraph() {
    const std::string& source = text();
    if (!m_Paragraph) m_Paragraph.emplace(source, m_RichText);
    return *m_Paragraph;
}

Text::Setting Text::Fit(Vec2 room) {
    Setting setting{m_FontSize, {}};
    // Lines that exist without any wrapping cannot be wrapped away, so they raise the limit: three
    // of them under a `m_MaxLines` of 1 allow three.
    const std::size_t writtenLines = paragraph().Wrap(kUnbounded).size();
    const std::size_t mostLines = m_MaxLines > 0 ? std::max<std::size_t>(m_MaxLines, writtenLines) : INT32_MAX;
    // Each try is 4% smaller. From 24, the tenth step gives about 15.96, below 24 * 0.68 = 16.32,
    // and from there one more line is allowed. The last try is about 10.18, since the next would
    // fall below 10.
    for (;; setting.fontSize *= kShrinkStep) {
        setting.lines = paragraph().Wrap(room.x / setting.fontSize);
        // The last line counts without its extra spacing: three lines at 20 with a line height of
        // 1.3 need (2 * 1.3 + 1) * 20 = 72.
        const float height = (static_cast<float>(setting.lines.size() - 1) * m_LineHeight + 1) * setting.fontSize;
        const bool isSqueezed = setting.fontSize < m_FontSize * kSqueezed;
        const bool fits = setting.lines.size() <= mostLines + isSqueezed && height <= room.y &&
                          std::ranges::none_of(setting.lines, &Paragraph::Line::cutsWord);
        if (fits) return setting;
        if (setting.fontSize * kShrinkStep < kSmallestFontSize) break;
    }
    // Nothing fitted. If the limit is the text's own number of lines, they are left unwrapped and
    // may run past the width, instead of taking extra lines.
    if (setting.lines.size() > mostLines && mostLines == writtenLines) setting.lines = paragraph().Wrap(kUnbounded);
    return setting;
}

Vec2 Text::Measure(float maxWidth) {
    const Setting setting = Fit({maxWidth, kUnbounded});
    // A shrunk line keeps its height, so that it stays level with its neighbours.
    const float height = std::max(static_cast<float>(setting.lines.size()) * setting.fontSize, m_FontSize);
    return {WidestOf(setting.lines) * setting.fontSize, height * m_LineHeight};
}

std::vector<int> Text::lineStarts() {
    const Setting setting = Fit(uiRect().size());
    const std::vector<Paragraph::Letter>& letters = paragraph().letters();
    std::vector<int> starts;
    for (const Paragraph::Line& line : setting.lines) {
        // A line that begins past the last letter adds no entry, so there can be fewer starts than
        // lines.
        if (std::cmp_less(line.first, letters.size())) starts.push_back(letters[line.first].index);
    }
    return starts;
}

/// The left end of a line, halfway up.
Vec2 Text::LineOrigin(const Setting& setting, std::size_t line, const Rect& rect) const {
    const float pitch = setting.fontSize * m_LineHeight;
    const Paragraph::Line& letters = setting.lines[line];
    // The indent is part of the width that is aligned, and is added back below to find the first
    // letter. With a pitch of 26, the first line's middle is 13 below the top of the block and the
    // second's is 39.
    const Vec2 size{(letters.indent + letters.width) * setting.fontSize,
                    pitch * static_cast<float>(setting.lines.size())};
    const Rect block = AlignWithin(rect, size, m_Align);
    return {block.x + letters.indent * setting.fontSize, block.max().y - pitch * (static_cast<float>(line) + 0.5f)};
}

Rect Text::CaretAt(int character) {
    const Rect rect = uiRect().placedRect();
    const Setting setting = Fit(rect.size());
    const std::vector<Paragraph::Letter>& letters = paragraph().letters();
    const int letter = std::min(character, static_cast<int>(letters.size()));
    // Searching upwards from the last line puts a letter at a break on the line it begins, not at
    // the end of the one before. A caret past the end stands after the last letter.
    std::size_t line = setting.lines.size() - 1;
    while (line > 0 && setting.lines[line].first > letter) --line;
    Vec2 pen = LineOrigin(setting, line, rect);
    for (int i = setting.lines[line].first; i < letter; ++i) pen.x += letters[i].advance * setting.fontSize;
    return {pen.x, pen.y - setting.fontSize / 2, 0, setting.fontSize};
}

Text::Typeset Text::typeset() {
    const Rect rect = uiRect().rect();
    const Setting setting = Fit(rect.size());
    float left = kUnbounded, right = -kUnbounded, bottom = kUnbounded, top = -kUnbounded;
    for (std::size_t line = 0; line < setting.lines.size(); ++line) {
        // Empty lines do not widen the block. If there are no others, `left` stays above `right`
        // and the result is an empty rectangle.
        if (setting.lines[line].first == setting.lines[line].end) continue;
        const Vec2 origin = LineOrigin(setting, line, rect);
        left = std::min(left, origin.x);
        right = std::max(right, origin.x + setting.lines[line].width * setting.fontSize);
        bottom = std::min(bottom, origin.y - setting.fontSize / 2);
        top = std::max(top, origin.y + setting.fontSize / 2);
    }
    return {setting.fontSize, left < right ? Rect{left, bottom, right - left, top - bottom} : Rect{}};
}

void Text::Paint(const UiPaint& paint) {
    // Glyphs are drawn for one density of pixels, so another density needs a new mesh.
    if (std::exchange(m_PixelsPerUnit, paint.pixelsPerUnit) != paint.pixelsPerUnit) MarkMeshDirty();
    // Glyphs lie whole pixels from the node, so with the node on a pixel each texel lands on one.
    Affine toScreen = paint.toScreen;
    toScreen.origin = {std::round(toScreen.origin.x), std::round(toScreen.origin.y)};
    PaintMesh(paint, toScreen);
}

void Text::BuildMesh(UiMesh& mesh, const Rect& rect) {
    const Setting setting = Fit(rect.size());
    // When the atlas fills up half way through, the second try has a fresh one to itself.
    for (int tries = 0; tries < 2 && mesh.texture != GlyphAtlas::S().texture(); ++tries) {
        mesh.Clear();
        mesh.texture = GlyphAtlas::S().texture();
        // The outlines of all letters go in first, so that none covers a neighbouring letter.
        if (m_Outline > 0) AddLetters(mesh, setting, rect, true);
        AddLetters(mesh, setting, rect, false);
    }
}

void Text::AddLetters(UiMesh& mesh, const Setting& setting, const Rect& rect, bool outline) {
    // Caps the glyph, not the text: size 100 at 4 pixels per unit would need 400 pixels, so the
    // density drops to 2.56 and the quads are scaled up by as much.
    const float density = std::min(m_PixelsPerUnit, kLargestGlyph / setting.fontSize);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(setting.fontSize * density)));
    // The weight shrinks with the text: at 12 instead of 24, the spread is half as wide.
    const float spread = (kExtraWeight + (outline ? m_Outline : 0)) * density * setting.fontSize / m_FontSize;
    const std::vector<Paragraph::Letter>& letters = paragraph().letters();

    for (std::size_t line = 0; line < setting.lines.size(); ++line) {
        Vec2 pen = LineOrigin(setting, line, rect) - Vec2{0, Font::kBaseline * setting.fontSize};
        for (int i = setting.lines[line].first; i < setting.lines[line].end; ++i) {
            const Paragraph::Letter& letter = letters[i];
            // Only the glyph's place is rounded. The pen goes on unrounded, so the errors do not
            // add up along the line.
            const Vec2 pixel{std::round(pen.x * density), std::round(pen.y * density)};
            pen.x += letter.advance * setting.fontSize;

            Color ink = letter.color ? letter.color->WithAlpha(letter.color->a * alpha()) : color();
            // Squaring the letter's alpha makes the outline fade faster than its letter: at 0.5 it
            // has a quarter of its own alpha.
            if (outline) ink = m_OutlineColor.WithAlpha(m_OutlineColor.a * ink.a * ink.a);
            const Glyph glyph = ink.a > 0 ? GlyphAtlas::S().Get(letter.character, pixelSize, spread) : Glyph{};
            if (glyph.bounds.IsEmpty()) continue;
            mesh.AddQuad(
                Rect::FromCorners((pixel + glyph.bounds.min()) / density, (pixel + glyph.bounds.max()) / density),
                glyph.uvBottomLeft, glyph.uvTopRight, ink);
        }
    }
}
