#pragma once

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// The window's drawing surface: puts draw lists on the screen through the graphics card.
class Surface {
public:
    /// Throws when the window cannot be drawn on.
    Surface(SDL_Window* window, bool vsync);

    /// Draws into a part of the window, and leaves the rest plain paper.
    void Draw(const DrawList& list, const PixelRect& viewport);
    /// What was just drawn in that part of the window; ask before Present.
    Bitmap ReadPixels(const PixelRect& viewport) const;
    void Present();
    /// The whole window in real pixels, of which a dense screen has more than the window's size says.
    PixelRect area() const;

private:
    bool IsUploaded(const Texture& texture) const;
    SDL_Texture* Upload(Texture& texture);
    void BuildMipmaps(SDL_Texture* texture);

    std::shared_ptr<SDL_Renderer> m_Renderer;
    bool m_IsOpenGl = false;
};
