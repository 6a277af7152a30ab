/*
 * Keeps a rectangle's centre and size together with the four edges derived from them, so that the
 * hit test only compares. Each setter builds a whole new rectangle, and the constructor recomputes
 * the edges through `UpdateValue`. Code that changes the centre or size directly has to call it as
 * well.
 */
#pragma once

namespace Brask {

/// An upright rectangle given by its centre and size.
class Rect2D {
public:
    Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
        UpdateValue();
    }

    float x() const { return m_X; }
    float y() const { return m_Y; }
    float width() const { return m_Width; }
    float height() const { return m_Height; }
    void SetX(float value) { *this = {value, m_Y, m_Width, m_Height}; }
    void SetY(float value) { *this = {m_X, value, m_Width, m_Height}; }
    // The centre stays put, so both sides move: at x = 10, a width of 4 spans 8 to 12, and a width
    // of 6 spans 7 to 13.
    void SetWidth(float value) { *this = {m_X, m_Y, value, m_Height}; }
    void SetHeight(float value) { *this = {m_X, m_Y, m_Width, value}; }

    float xMin() const { return m_MinX; }
    float xMax() const { return m_MaxX; }
    float yMin() const { return m_MinY; }
    float yMax() const { return m_MaxY; }

    void UpdateValue() {
        m_MinX = m_X - m_Width / 2;
        m_MaxX = m_X + m_Width / 2;
        m_MinY = m_Y - m_Height / 2;
        m_MaxY = m_Y + m_Height / 2;
    }

    /// Points on an edge are inside.
    bool IsInRect(float x, float y) const { return x >= m_MinX && x <= m_MaxX && y >= m_MinY && y <= m_MaxY; }

private:
    float m_X, m_Y, m_Width, m_Height;
    // Derived from the four values above, and stale until `UpdateValue` has run.
    float m_MinX, m_MinY, m_MaxX, m_MaxY;
};

} // namespace Brask
