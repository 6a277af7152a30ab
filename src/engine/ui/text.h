#pragma once

#include "base/delegate.h"
#include "engine/ui/graphic.h"
#include "engine/ui/typesetting/paragraph.h"

/// Chinese and English text with `<color=#RRGGBB[AA]>` tags. It wraps at its width, and is set smaller when it would
/// not fit its height or `maxLines`, or when a word is longer than a line.
class Text : public Graphic, public UiContent {
    COMPONENT(Text, Graphic)

public:
    /// Looks up the `key` attribute. Until it is filled in, a key shows as itself.
    static inline Delegate<std::string(const std::string& key)> translate;

    /// The `key` attribute, until code sets the text.
    const std::string& key() const { return m_Key; }
    /// Looks the key up again, as after a change of language.
    void Translate();
    const std::string& text();
    void SetText(std::string text);
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float size);

    /// Unwrapped, at the full font size.
    float preferredWidth() { return Measure(kUnbounded).x; }
    /// Where each line begins, counted in characters of `text()`.
    std::vector<int> lineStarts();
    /// A rectangle without width just before a character, in the node's space as last laid out.
    Rect CaretAt(int character);

    struct Typeset {
        float fontSize; ///< After any shrinking.
        Rect block;     ///< A line of letters high for each line, as wide as the line; in the node's space.
    };
    /// How the letters are set in the rectangle as last laid out.
    Typeset typeset();

    Vec2 Measure(float maxWidth) override;
    void Paint(const UiPaint& paint) override;

protected:
    /// Runs after every change of the text, and may set it again.
    virtual void OnTextChanged() {}

    void WhenEnabled() override { text(); }
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    struct Setting {
        float fontSize;
        std::vector<Paragraph::Line> lines;
    };

    void Show(std::string text);
    const Paragraph& paragraph();
    Setting Fit(Vec2 room);
    Vec2 LineOrigin(const Setting& setting, std::size_t line, const Rect& rect) const;
    void AddLetters(UiMesh& mesh, const Setting& setting, const Rect& rect, bool outline);

    std::string m_Text, m_Key;
    float m_FontSize = 24;
    float m_LineHeight = 1.3f; ///< In font sizes.
    int m_MaxLines = 0;        ///< Zero is any number.
    Anchor m_Align;
    float m_Outline = 0;
    Color m_OutlineColor = Color::FromBytes(0x2a, 0x24, 0x28);
    bool m_RichText = true;
    bool m_IsTranslated = false;

    std::optional<Paragraph> m_Paragraph;
    float m_PixelsPerUnit = 1;

    FIELDS(m_Text, m_Key, m_FontSize, m_LineHeight, m_MaxLines, m_Align, m_Outline, m_OutlineColor, m_RichText)
};
