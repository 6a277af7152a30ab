#include "engine/render/surface.h"

#include "base/console.h"
#include "base/wall_clock.h"
#include "engine/render/coverage_texture.h"
#include "engine/render/gl_function.h"
#include "engine/render/page_detail.h"
#include "engine/render/sparse_page.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cmath>
#include <optional>
#include <span>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>
#include <unordered_map>
#include <utility>

/// A texture's copy on the card. The renderer frees its textures when it goes, which may be first.
struct UploadedTexture {
    ~UploadedTexture() {
        if (handle && !renderer.expired()) SDL_DestroyTexture(handle);
    }

    std::weak_ptr<SDL_Renderer> renderer;
    SDL_Texture* handle = nullptr;
    int width = 0, height = 0; ///< Of its largest level, which the renderer is not told where the levels are made here.
    size_t bytes = 0;
    double lastDrawn = 0;
    int halvings = 0;
    bool narrow = false;       ///< Alpha alone.
    int levels = 0;            ///< The smaller levels made here, not by the driver, as the picture's rows are sent.
    double detailLastUsed = 0; ///< When a frame last drew the picture so large that it needed all of this copy.
};

namespace {

// Everything is drawn with alpha multiplied into the colour: filtering then leaves no dark fringes.
SDL_BlendMode BlendModeOf(const DrawList::Batch& batch) {
    return SDL_ComposeCustomBlendMode(batch.multiply ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

int Halved(int size, int times) {
    for (int time = 0; time < times; ++time) size = std::max(1, size / 2);
    return size;
}

/// A part of a copy's largest level, alpha multiplied in, and `count` of its smaller levels after it, made of it.
std::vector<Bitmap> WithLevels(Bitmap part, int count) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(part));
    while (static_cast<int>(levels.size()) <= count) levels.push_back(PageDetail::Smaller(levels.back()));
    return levels;
}

/// Those levels of a part, into a copy at `x`, `y` of its largest level: a part on whole blocks has levels of its own,
/// so that those of the rest stay as they are.
void SendLevels(std::span<const Bitmap> levels, int x, int y, const UploadedTexture& to) {
    const auto send =
        GlFunction<void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>("glTexSubImage2D");
    const auto store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    // A copy whose levels are made here has the size that it was given here, which the renderer does not know.
    if (!to.levels || !send || !store || SDL_GL_BindTexture(to.handle, nullptr, nullptr) != 0) {
        const Bitmap& part = levels.front();
        const SDL_Rect area{x, y, part.width, part.height};
        SDL_UpdateTexture(to.handle, &area, part.pixels.data(), part.width * static_cast<int>(sizeof(Pixel)));
        return;
    }
    store(GL_UNPACK_ALIGNMENT, 4);
    const int count = std::min(static_cast<int>(levels.size()), to.levels + 1);
    for (int level = 0; level < count; ++level) {
        const Bitmap& part = levels[level];
        // The last odd row or column of the whole goes into the texels beside it.
        const int rows = std::min(part.height, Halved(to.height, level) - (y >> level));
        const int columns = std::min(part.width, Halved(to.width, level) - (x >> level));
        if (rows <= 0 || columns <= 0) break;
        store(GL_UNPACK_ROW_LENGTH, part.width);
        send(GL_TEXTURE_2D, level, x >> level, y >> level, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE,
             part.pixels.data());
    }
    store(GL_UNPACK_ROW_LENGTH, 0);
    SDL_GL_UnbindTexture(to.handle);
}

/// Goes a strip at a time, so that a large atlas is never in memory twice. Strips begin on whole blocks, so that each
/// has levels of its own.
void SendRows(const Bitmap& bitmap, int top, int bottom, const UploadedTexture& to) {
    constexpr int kStripHeight = 128, kBlock = 1 << PageDetail::kSmallestLevel;
    for (int y = top / kBlock * kBlock; y < bottom; y += kStripHeight) {
        Bitmap strip(bitmap.width, std::min(kStripHeight, bitmap.height - y));
        const Pixel* first = &bitmap.At(0, y);
        std::transform(first, first + strip.pixels.size(), strip.pixels.begin(), PageDetail::Premultiplied);
        SendLevels(WithLevels(std::move(strip), to.levels), 0, y, to);
    }
}

/// The same for a picture white throughout, made of its alpha, so that one held as its alpha is never made whole.
void SendWhiteRows(const Texture& picture, int top, int bottom, SDL_Texture* texture) {
    constexpr int kStripHeight = 128;
    std::vector<Pixel> strip;
    for (int y = top; y < bottom; y += kStripHeight) {
        const SDL_Rect area{0, y, picture.width(), std::min(kStripHeight, bottom - y)};
        const std::vector<std::uint8_t> alpha = picture.AlphaOf(y, y + area.h);
        strip.resize(alpha.size());
        std::ranges::transform(alpha, strip.begin(), [](std::uint8_t a) { return Pixel{a, a, a, a}; });
        SDL_UpdateTexture(texture, &area, strip.data(), area.w * static_cast<int>(sizeof(Pixel)));
    }
}

/// The largest level that the card holds of a picture sent halved `halvings` times, alpha multiplied in.
Bitmap CardLevel(const Bitmap& picture, int halvings) {
    if (halvings) return PageDetail::Halved(picture, halvings);
    Bitmap premultiplied = picture;
    std::ranges::transform(premultiplied.pixels, premultiplied.pixels.begin(), PageDetail::Premultiplied);
    return premultiplied;
}

SDL_Rect ToScissor(const Rect& clip, float screenHeight) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = whole(clip.x), top = whole(screenHeight - clip.max().y);
    return {left, top, whole(clip.max().x) - left, whole(screenHeight - clip.y) - top};
}

} // namespace

Surface::Surface(SDL_Window* window, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    m_Renderer.reset(renderer, SDL_DestroyRenderer);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) throw std::runtime_error("cannot draw: no OpenGL driver is installed");
    m_IsOpenGl = std::string_view(info.name) == "opengl";
}

void Surface::Clear() {
    // What the picture leaves bare, the bars of a window much wider or taller than a phone, is the art's paper, so that
    // the page seems to go on beyond the game.
    SDL_SetRenderDrawColor(m_Renderer.get(), 0xf4, 0xea, 0xd2, 255);
    SDL_RenderClear(m_Renderer.get());
}

void Surface::Draw(const DrawList& list, const PixelRect& viewport) {
    SDL_Renderer* renderer = m_Renderer.get();
    const SDL_Rect view{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetViewport(renderer, &view);

    const double now = WallClock::Uptime();
    const std::vector<Texture*> textures = StandIns(list, now);
    const std::vector<DrawList::PackedVertex>& vertices = m_Remapped.empty() ? list.vertices() : m_Remapped;
    ChooseHalvings(list, textures, now);
    // The pictures that are new to the card, or change their size there, decode side by side.
    for (Texture* texture : textures)
        if (texture && (!IsUploaded(*texture) || IsResizing(*texture))) texture->DecodeAhead();
    for (size_t i = 0; i < textures.size(); ++i) {
        const DrawList::Batch& batch = list.batches()[i];
        SDL_Texture* texture = textures[i] ? Upload(*textures[i], now) : nullptr;
        if (texture) textures[i]->m_Uploaded->lastDrawn = now;
        const SDL_Rect scissor = ToScissor(batch.clip, list.screenSize().y);
        if ((textures[i] && !texture) || SDL_RectEmpty(&scissor)) continue;
        if (texture)
            SDL_SetTextureBlendMode(texture, BlendModeOf(batch));
        else
            SDL_SetRenderDrawBlendMode(renderer, BlendModeOf(batch));
        SDL_RenderSetClipRect(renderer, &scissor);

        const DrawList::PackedVertex& first = vertices[batch.firstVertex];
        constexpr int kStride = sizeof first;
        SDL_RenderGeometryRaw(renderer, texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                              kStride, &first.u, kStride, batch.vertexCount, batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SendAhead(list, now);
    ReleaseIdle(now);
}

/// One picture a frame of those about to come into view, so that several coming in at once hold up no frame; those
/// there already stay while they are near. A page of an atlas is left to its stand-in.
void Surface::SendAhead(const DrawList& list, double now) {
    bool sent = false;
    for (const TexturePtr& texture : list.ahead()) {
        if (!texture || texture->m_Sparse) continue;
        if (!IsUploaded(*texture)) {
            if (std::exchange(sent, true)) continue;
            Upload(*texture, now);
        }
        if (IsOnCard(*texture)) texture->m_Uploaded->lastDrawn = now;
    }
}

/// What each batch draws from: an atlas page's stand-in where there is one, with the vertices moved onto it.
std::vector<Texture*> Surface::StandIns(const DrawList& list, double now) {
    const auto& batches = list.batches();
    std::vector<Texture*> textures(batches.size());
    std::vector<char> sparse(batches.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        Texture* texture = batches[i].texture.get();
        textures[i] = texture;
        sparse[i] = texture && texture->m_Sparse && texture->m_Source && texture->m_Sparse->Want(list, batches[i], now);
    }
    m_Remapped.clear();
    if (std::ranges::find(sparse, 1) == sparse.end()) return textures;
    m_Remapped = list.vertices();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!sparse[i]) continue;
        SparsePage& page = *textures[i]->m_Sparse;
        // A cell that comes in is made as the stand-in's copy on the card holds it, with its smaller levels, as it is
        // read: that copy is carried over where it keeps the others' places, and then takes it in.
        const UploadedTexture* copy = page.standIn() ? page.standIn()->m_Uploaded.get() : nullptr;
        const int halvings = copy ? copy->halvings : 0, levels = copy ? copy->levels : 0;
        page.ReadAhead(textures[i]->m_Source, now, kIdleSeconds,
                       [=](const Bitmap& cell) { return WithLevels(CardLevel(cell, halvings), levels); });
    }
    // A stand-in that grew is made on the card while its new cells are read, and they are sent once all are made.
    struct Carried {
        SparsePage* page;
        Texture* standIn;
        bool levelsKept;
    };
    std::vector<Carried> carried;
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!sparse[i]) continue;
        SparsePage& page = *textures[i]->m_Sparse;
        const TexturePtr before = page.standIn();
        Texture& standIn = *page.StandIn(textures[i]->m_Source, now, kIdleSeconds);
        standIn.mipmaps = textures[i]->mipmaps;
        if (before && before.get() != &standIn) {
            if (const std::optional<bool> levelsKept = CarryOver(*before, standIn, page.incoming(), now))
                carried.push_back({&page, &standIn, *levelsKept});
            else
                page.TakePatches(); // Sent whole from its page, it needs them not, nor should they stay in memory.
        }
        page.Remap(list, batches[i], m_Remapped);
        textures[i] = &standIn;
    }
    for (const Carried& cells : carried) SendCells(*cells.standIn, cells.page->TakePatches(), cells.levelsKept);
    return textures;
}

void Surface::ReleaseIdle(double now) {
    constexpr double kSweepSeconds = 1;
    if (now - m_LastSweep < kSweepSeconds) return;
    m_LastSweep = now;
    bool released = false;
    std::erase_if(m_Sent, [&](const std::weak_ptr<Texture>& held) {
        const TexturePtr texture = held.lock();
        if (!texture || !IsOnCard(*texture)) return true;
        if (now - texture->m_Uploaded->lastDrawn < kIdleSeconds) return false;
        texture->m_Uploaded.reset();
        released = true;
        return true;
    });
#ifdef __GLIBC__
    // A driver keeps pictures in the heap, which would otherwise hold on to the pages that they leave.
    if (released) malloc_trim(0);
#endif
}

size_t Surface::textureBytes() const {
    size_t total = 0;
    for (const std::weak_ptr<Texture>& held : m_Sent)
        if (const TexturePtr texture = held.lock(); texture && IsOnCard(*texture)) total += texture->m_Uploaded->bytes;
    return total;
}

bool Surface::IsOnCard(const Texture& texture) const {
    return texture.m_Uploaded && texture.m_Uploaded->handle && texture.m_Uploaded->renderer.lock() == m_Renderer;
}

bool Surface::IsUploaded(const Texture& texture) const {
    return IsOnCard(texture) && texture.m_ChangedTop == texture.m_ChangedBottom;
}

/// A stand-in that took in new cells and kept the others' places takes over the card's copy of the one before, copied
/// into the top of a larger one where it grew, and only the new cells are to be sent, so that the frame waits for their
/// tiles alone; whether the levels were carried over, or nothing where the copy was not.
std::optional<bool> Surface::CarryOver(Texture& before, Texture& after, const std::vector<PixelRect>& incoming,
                                       double now) {
    if (incoming.empty() || !IsUploaded(before) || before.width() != after.width() || before.height() > after.height())
        return {};
    const int halvings = before.m_Uploaded->halvings;
    bool levelsKept = before.m_Uploaded->levels > 0;
    if (before.height() == after.height()) {
        after.m_Uploaded = std::move(before.m_Uploaded);
        m_Sent.push_back(after.weak_from_this());
    } else {
        after.m_Halvings = halvings;
        MakeOnCard(after, now);
        if (!after.m_Uploaded->handle) return {};
        const int width = Halved(before.width(), halvings), height = Halved(before.height(), halvings);
        levelsKept = levelsKept && after.m_Uploaded->levels == before.m_Uploaded->levels &&
                     CopyOnCard(*before.m_Uploaded, *after.m_Uploaded, width, height);
        if (!levelsKept) {
            const Bitmap top = ReadBack(*before.m_Uploaded, width, height);
            if (top.pixels.empty()) return {};
            SendLevels(WithLevels(top, 0), 0, 0, *after.m_Uploaded);
        }
    }
    after.m_Halvings = before.m_Halvings;
    after.m_ChangedTop = after.m_ChangedBottom = 0;
    constexpr int kBlock = 1 << PageDetail::kSmallestLevel;
    return levelsKept && std::ranges::all_of(incoming, [](const PixelRect& cell) {
               return cell.x % kBlock == 0 && cell.y % kBlock == 0 && cell.width % kBlock == 0 &&
                      cell.height % kBlock == 0;
           });
}

/// The new cells of a stand-in whose copy on the card was carried over; where they cannot be read, it is sent whole.
void Surface::SendCells(Texture& standIn, const std::vector<SparsePage::Patch>& patches, bool levelsKept) {
    if (patches.empty()) {
        standIn.m_ChangedTop = 0;
        standIn.m_ChangedBottom = standIn.height();
        return;
    }
    const UploadedTexture& uploaded = *standIn.m_Uploaded;
    for (const auto& [levels, x, y] : patches) {
        // Where the copy's smaller levels were not kept, they are made again of the whole.
        const std::span<const Bitmap> sent = levelsKept ? std::span(levels) : std::span(levels).first(1);
        SendLevels(sent, x >> uploaded.halvings, y >> uploaded.halvings, uploaded);
    }
    if (standIn.mipmaps && !levelsKept) BuildMipmaps(uploaded);
}

/// The driver's name for a copy on the card, or 0.
GLuint Surface::NameOnCard(SDL_Texture* handle) {
    const auto ask = GlFunction<void(GLenum, GLint*)>("glGetIntegerv");
    GLint name = 0;
    if (!ask || SDL_GL_BindTexture(handle, nullptr, nullptr) != 0) return 0;
    ask(GL_TEXTURE_BINDING_2D, &name);
    SDL_GL_UnbindTexture(handle);
    return static_cast<GLuint>(name);
}

/// Copies every level of the top `width` by `height` of one copy into another of the same levels, on the card alone;
/// false where the driver cannot.
bool Surface::CopyOnCard(const UploadedTexture& from, const UploadedTexture& to, int width, int height) const {
    const auto copy = GlFunction<void(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint, GLint, GLint,
                                      GLint, GLsizei, GLsizei, GLsizei)>("glCopyImageSubData");
    if (!copy) return false;
    const GLuint source = NameOnCard(from.handle), target = NameOnCard(to.handle);
    if (!source || !target) return false;
    for (int level = 0; level <= to.levels; ++level)
        copy(source, GL_TEXTURE_2D, level, 0, 0, 0, target, GL_TEXTURE_2D, level, 0, 0, 0, Halved(width, level),
             Halved(height, level), 1);
    return true;
}

/// The largest level of a copy on the card, alpha multiplied in; empty where the driver cannot tell.
Bitmap Surface::ReadBack(const UploadedTexture& uploaded, int width, int height) const {
    const auto read = GlFunction<void(GLenum, GLint, GLenum, GLenum, void*)>("glGetTexImage");
    const auto store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    if (!m_IsOpenGl || uploaded.narrow || !read || !store || SDL_GL_BindTexture(uploaded.handle, nullptr, nullptr) != 0)
        return {};
    // Reading the screen leaves the rows of its width.
    store(GL_PACK_ROW_LENGTH, 0);
    store(GL_PACK_ALIGNMENT, 4);
    Bitmap pixels(width, height);
    read(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    SDL_GL_UnbindTexture(uploaded.handle);
    return pixels;
}

void Surface::ChooseHalvings(const DrawList& list, const std::vector<Texture*>& textures, double now) const {
    std::unordered_map<Texture*, int> halvings; // The fewest of each picture's draws allow.
    for (size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i]) continue;
        // What was written in memory has no file to be read again from, and stays whole. A stand-in has the page's
        // scale, so the page's batch tells.
        const Texture& texture = *textures[i];
        const int fit = texture.m_Source && texture.mipmaps ? PageDetail::HalvingsFor(list, list.batches()[i]) : 0;
        const auto [entry, fresh] = halvings.try_emplace(textures[i], fit);
        entry->second = std::min(entry->second, fit);
    }
    for (const auto& [texture, fit] : halvings) ChooseHalvings(*texture, fit, now);
}

bool Surface::IsResizing(const Texture& texture) const {
    return IsOnCard(texture) && texture.m_Uploaded->halvings != texture.m_Halvings;
}

void Surface::ChooseHalvings(Texture& texture, int halvings, double now) const {
    if (!IsOnCard(texture)) {
        texture.m_Halvings = halvings;
        return;
    }
    UploadedTexture& uploaded = *texture.m_Uploaded;
    if (halvings <= uploaded.halvings) uploaded.detailLastUsed = now;
    const bool change = halvings < uploaded.halvings || now - uploaded.detailLastUsed >= kIdleSeconds;
    texture.m_Halvings = change ? halvings : uploaded.halvings;
}

/// A large picture's copy on the card is drawn until its file is decoded, so that no frame waits for it; a small one
/// decodes in a moment, and is drawn at its new size at once.
bool Surface::MayChangeHalvings(Texture& texture) const {
    constexpr int kDecodedAtOnce = 1 << 20;
    if (!IsOnCard(texture)) return true;
    const bool decoded =
        texture.m_Decoding.valid() && texture.m_Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!IsResizing(texture)) {
        if (decoded) texture.m_Decoding = {}; // Asked for by a showing that has passed.
        return false;
    }
    if (texture.width() * texture.height() <= kDecodedAtOnce) return true;
    texture.DecodeAhead();
    return decoded || texture.m_Pixels || !texture.m_Decoding.valid();
}

/// A blank copy on the card, halved `m_Halvings` times, whose every row is yet to be sent.
void Surface::MakeOnCard(Texture& texture, double now) {
    auto& uploaded = texture.m_Uploaded;
    uploaded = std::make_shared<UploadedTexture>();
    uploaded->renderer = m_Renderer;
    uploaded->halvings = texture.m_Halvings;
    uploaded->detailLastUsed = now;
    const int width = Halved(texture.width(), uploaded->halvings),
              height = Halved(texture.height(), uploaded->halvings);
    uploaded->width = width;
    uploaded->height = height;
    const auto blank = [&](int columns, int rows) {
        return SDL_CreateTexture(m_Renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, columns, rows);
    };
    // One whose smaller levels are made here is made of a texel, and given its size with them (`MakeLevels`).
    const bool levelsHere =
        m_IsOpenGl && texture.mipmaps && !texture.coverage && uploaded->halvings < PageDetail::kSmallestLevel;
    uploaded->handle = levelsHere ? blank(1, 1) : nullptr;
    if (uploaded->handle && !MakeLevels(*uploaded)) {
        SDL_DestroyTexture(uploaded->handle);
        uploaded->handle = nullptr;
    }
    if (!uploaded->handle) uploaded->handle = blank(width, height);
    if (!uploaded->handle) Console::Error(std::string("A texture cannot be made: ") + SDL_GetError());
    uploaded->narrow =
        texture.coverage && uploaded->handle && m_IsOpenGl && CoverageTexture::Narrow(uploaded->handle, width, height);
    // The smaller levels add a third.
    uploaded->bytes = static_cast<size_t>(width) * height * (uploaded->narrow ? 1 : sizeof(Pixel)) *
                      (texture.mipmaps && m_IsOpenGl ? 4 : 3) / 3;
    if (std::ranges::none_of(m_Sent, [&](const auto& held) { return held.lock().get() == &texture; }))
        m_Sent.push_back(texture.weak_from_this());
    texture.m_ChangedTop = 0;
    texture.m_ChangedBottom = texture.height();
}

SDL_Texture* Surface::Upload(Texture& texture, double now) {
    auto& uploaded = texture.m_Uploaded;
    if (!uploaded || uploaded->renderer.lock() != m_Renderer || MayChangeHalvings(texture)) MakeOnCard(texture, now);
    if (!uploaded->handle || texture.m_ChangedTop == texture.m_ChangedBottom) return uploaded->handle;

    const bool wasDecoded = texture.m_Pixels.has_value();
    try {
        Send(texture, *uploaded);
    } catch (const std::exception& error) {
        Console::Error(std::string("A texture cannot be read: ") + error.what());
        SDL_DestroyTexture(uploaded->handle);
        uploaded->handle = nullptr;
    }
    if (!wasDecoded) texture.m_Pixels.reset();
    texture.m_ChangedTop = texture.m_ChangedBottom = 0;
    return uploaded->handle;
}

void Surface::Send(Texture& texture, const UploadedTexture& uploaded) {
    if (uploaded.narrow) {
        CoverageTexture::SendRows(texture, texture.m_ChangedTop, texture.m_ChangedBottom, uploaded.handle);
    } else if (uploaded.halvings == 0 && texture.coverage) {
        SendWhiteRows(texture, texture.m_ChangedTop, texture.m_ChangedBottom, uploaded.handle);
    } else if (uploaded.halvings == 0) {
        SendRows(texture.pixels(), texture.m_ChangedTop, texture.m_ChangedBottom, uploaded);
    } else {
        SendLevels(WithLevels(PageDetail::Halved(texture.pixels(), uploaded.halvings), uploaded.levels), 0, 0,
                   uploaded);
    }
    if (texture.mipmaps && !uploaded.levels) BuildMipmaps(uploaded);
}

/// Gives a copy its size and its smaller levels, which are made here as its rows are sent, so that a part sent again
/// needs only its own; false where the driver cannot, and it is then made whole and the driver makes them itself.
bool Surface::MakeLevels(UploadedTexture& uploaded) const {
    const auto make =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    if (!make || SDL_GL_BindTexture(uploaded.handle, nullptr, nullptr) != 0) return false;
    uploaded.levels = PageDetail::kSmallestLevel - uploaded.halvings;
    // Told first that it is drawn from smaller levels, the driver makes room for them with the largest, in one block
    // that it fills once: given the largest alone first, it filled that and then a block for all of them again.
    SetLevels(uploaded.halvings);
    for (int level = 0; level <= uploaded.levels; ++level)
        make(GL_TEXTURE_2D, level, GL_RGBA8, Halved(uploaded.width, level), Halved(uploaded.height, level), 0, GL_RGBA,
             GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(uploaded.handle);
    return true;
}

void Surface::BuildMipmaps(const UploadedTexture& uploaded) const {
    if (!m_IsOpenGl) return;
    const auto generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    if (!generate || SDL_GL_BindTexture(uploaded.handle, nullptr, nullptr) != 0) return;
    SetLevels(uploaded.halvings);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(uploaded.handle);
}

/// How the bound copy, halved `halvings` times, is drawn from its smaller levels.
void Surface::SetLevels(int halvings) {
    const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!set) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(PageDetail::kSmallestLevel - halvings));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, PageDetail::kSharpening);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

Bitmap Surface::ReadPixels(const PixelRect& viewport) const {
    Bitmap bitmap(viewport.width, viewport.height);
    const SDL_Rect view{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetViewport(m_Renderer.get(), &view);
    if (SDL_RenderReadPixels(m_Renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             viewport.width * static_cast<int>(sizeof(Pixel))) != 0)
        throw std::runtime_error(std::string("cannot read the screen: ") + SDL_GetError());
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Surface::Present() {
    SDL_RenderPresent(m_Renderer.get());
}

PixelRect Surface::area() const {
    PixelRect area;
    SDL_GetRendererOutputSize(m_Renderer.get(), &area.width, &area.height);
    return area;
}
