#pragma once

#include "engine/render/draw_list.h"

#include <functional>
#include <future>
#include <utility>

/// Of an atlas page, the card holds only the sprites that frames draw, packed into a smaller picture of its own that
/// stands in for the page one to one: the draw calls and their batches stay as they are, and so does every pixel.
class SparsePage {
public:
    /// The card's smaller levels down to the eighth: a cell of whole blocks of this size keeps each of them as it was.
    static constexpr int kBlock = 8;
    /// The texels round a sprite that sampling its edge at the smallest level reads.
    static constexpr int kGutter = kBlock / 2;

    SparsePage(int width, int height);

    /// A sprite's place on the page. Its cell, the sprite with its gutter in whole blocks, must not cross another's.
    void Add(const PixelRect& sprite);

    /// Notes which cells a batch draws; false when any of it lies outside every cell, and the page is drawn whole.
    bool Want(const DrawList& list, const DrawList::Batch& batch, double now);
    /// The picture that holds every cell wanted, made of the page's file, with a quarter more room. A cell that it
    /// lacks is placed in that room, and where there is none the picture grows by half, keeping the others' places; it
    /// is never taller than the page, where the cells keep their own places if packing does no better. It
    /// is packed again, leaving out the cells not drawn for `idleSeconds`, when it comes back after as long unseen, or
    /// when a cell comes in while those cells take more room than the others.
    const TexturePtr& standIn() const { return m_StandIn; }
    const TexturePtr& StandIn(const Texture::Source& page, double now, double idleSeconds);
    /// Makes of a cell read from the page what the card is sent of it, its largest level first and then its smaller
    /// ones.
    using CardLevels = std::function<std::vector<Bitmap>(Bitmap)>;
    /// Starts reading the cells wanted that the stand-in lacks, where it will take them in without being packed again,
    /// so that the pages of a frame decode side by side, and making each one's `levels` on the same thread, where they
    /// are given; `TakePatches` then waits for them.
    void ReadAhead(const Texture::Source& page, double now, double idleSeconds, CardLevels levels = {});
    /// When the stand-in has just taken in new cells and kept the others' places, where those cells lie in it: the
    /// picture before it, on the card, needs only them, and the room below where it grew. Their pixels are still being
    /// read, so that a larger copy can be made on the card meanwhile.
    const std::vector<PixelRect>& incoming() const { return m_Incoming; }
    struct Patch {
        std::vector<Bitmap> levels; ///< The cell's pixels alone where `ReadAhead` was given no way to make them.
        int x, y;
    };
    /// Those cells, once read; none where they cannot be, and the stand-in is then sent whole from the page.
    std::vector<Patch> TakePatches();
    /// Writes a batch's vertices to `to` with their texture coordinates moved from the page to the stand-in.
    void Remap(const DrawList& list, const DrawList::Batch& batch, std::vector<DrawList::PackedVertex>& to) const;

private:
    struct Cell {
        PixelRect rect;
        double lastDrawn = -1e300;
        bool held = false; ///< In the stand-in, at `x`, `y`.
        int x = 0, y = 0;
    };

    int CellAt(float u, float v) const;
    void Pack(const Texture::Source& page, double now, double idleSeconds);
    bool MostlyIdle(double now, double idleSeconds) const;
    bool WillGrow(double now, double idleSeconds) const;
    std::vector<Cell*> Lacking(double now);
    void StartReading(const Texture::Source& page, const std::vector<PixelRect>& parts);
    bool Grow(const Texture::Source& page, double now);
    int Roomier(int more) const;
    void Place(Cell& cell);
    void MakeStandIn(const Texture::Source& page, int height);

    int m_Width, m_Height;
    std::vector<Cell> m_Cells;
    std::vector<std::int16_t> m_Owner; ///< The cell of each block, row by row, or -1.
    bool m_Crossed = false;            ///< Two cells cross, so the page is drawn whole.
    bool m_Lacking = false;            ///< A cell is wanted that the stand-in does not hold.
    double m_LastDrawn = 0;
    std::vector<int> m_Skyline; ///< How far down the cells placed reach in each column of blocks.
    int m_Bottom = 0;
    TexturePtr m_StandIn;
    std::vector<PixelRect> m_Incoming;
    std::vector<PixelRect> m_ReadingParts; ///< What `m_Reading` reads, of the page's bands.
    CardLevels m_CardLevels;
    std::future<std::vector<std::vector<Bitmap>>> m_Reading;
};
