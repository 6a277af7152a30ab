#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sparse_page.h"

#include <optional>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// The window's drawing surface: puts draw lists on the screen through the graphics card.
class Surface {
public:
    /// Throws when the window cannot be drawn on.
    Surface(SDL_Window* window, bool vsync);

    /// Makes the whole window plain paper.
    void Clear();
    /// Draws into a part of the window, over what is there.
    void Draw(const DrawList& list, const PixelRect& viewport);
    /// What was just drawn in that part of the window; ask before Present.
    Bitmap ReadPixels(const PixelRect& viewport) const;
    void Present();
    /// The whole window in real pixels, of which a dense screen has more than the window's size says.
    PixelRect area() const;
    /// What the pictures sent to the card take there, their smaller levels included.
    size_t textureBytes() const;

    /// A picture that no frame has drawn for this long leaves the card; it is read from its file again when next drawn.
    /// A picture read from a file goes to the card halved as often as its finest showing allows with no pixel changed;
    /// it is sent finer as soon as it is shown larger, and coarser once its finer detail has gone unused for as long.
    static constexpr double kIdleSeconds = 120;

private:
    bool IsOnCard(const Texture& texture) const;
    bool IsUploaded(const Texture& texture) const;
    std::vector<Texture*> StandIns(const DrawList& list, double now);
    std::optional<bool> CarryOver(Texture& before, Texture& after, const std::vector<PixelRect>& incoming, double now);
    void SendCells(Texture& standIn, const std::vector<SparsePage::Patch>& patches, bool levelsKept);
    static unsigned NameOnCard(SDL_Texture* handle);
    bool CopyOnCard(const struct UploadedTexture& from, const UploadedTexture& to, int width, int height) const;
    Bitmap ReadBack(const UploadedTexture& uploaded, int width, int height) const;
    void MakeOnCard(Texture& texture, double now);
    void ChooseHalvings(const DrawList& list, const std::vector<Texture*>& textures, double now) const;
    void ChooseHalvings(Texture& texture, int halvings, double now) const;
    bool IsResizing(const Texture& texture) const;
    bool MayChangeHalvings(Texture& texture) const;
    SDL_Texture* Upload(Texture& texture, double now);
    void Send(Texture& texture, const UploadedTexture& uploaded);
    bool MakeLevels(UploadedTexture& uploaded) const;
    void BuildMipmaps(const UploadedTexture& uploaded) const;
    static void SetLevels(int halvings);
    void SendAhead(const DrawList& list, double now);
    void ReleaseIdle(double now);

    std::shared_ptr<SDL_Renderer> m_Renderer;
    std::vector<std::weak_ptr<Texture>> m_Sent;     ///< Everything that may be on the card.
    std::vector<DrawList::PackedVertex> m_Remapped; ///< The frame's vertices, moved onto the stand-ins.
    double m_LastSweep = 0;
    bool m_IsOpenGl = false;
};
