/*
 * Turns the entries of a bundle into assets on demand. The constructor reads the index and gives
 * each kind and name a slot; Load looks there for a living object and otherwise has Make build one
 * from the entry's bytes. Slots hold weak references, so an asset lives through its users, through
 * m_Held or through m_Permanent. Sprites call Load again for the texture they lie on.
 */
#include "engine/assets/asset_bundle.h"

#include "base/console.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/page_bands.h"
#include "engine/render/sprite.h"
#include "engine/templates/template.h"

#include <filesystem>

using BundleFormat::IndexEntry;

AssetBundle::AssetBundle(Reader read) : m_Read(std::move(read)) {
    const size_t indexSize = BundleFormat::IndexSize(m_Read(0, BundleFormat::kHeaderSize));
    m_Index = BundleFormat::ReadIndex(m_Read(BundleFormat::kHeaderSize, indexSize));
    // The position counts every entry, even a duplicate name that emplace turns away, so it stays
    // the entry's place in m_Index. The first of two equal names wins.
    for (size_t position = 0; const IndexEntry& entry : m_Index)
        m_Slots.emplace(std::pair(entry.kind, ToLower(entry.name)), Slot{position++});
}

std::vector<std::string> AssetBundle::assetNames() const {
    std::vector<std::string> names;
    for (const IndexEntry& entry : m_Index)
        if (std::ranges::count(BundleFormat::kNamedKinds, entry.kind) > 0) names.push_back(entry.name);
    return names;
}

Asset AssetBundle::LoadAsset(const std::string& name) {
    for (const AssetKind kind : BundleFormat::kNamedKinds) {
        if (!m_Slots.contains({kind, ToLower(name)})) continue;
        // The variant for the current language is preferred, but only for a name that also exists
        // without one. The order of kNamedKinds decides between kinds that share a name.
        const Asset variant = kind == AssetKind::Sprite ? Load(kind, Assets::VariantOf(name)) : Asset();
        return m_Held[name] = variant ? variant : Load(kind, name);
    }
    return {};
}

Asset AssetBundle::Load(AssetKind kind, const std::string& name) {
    const auto found = m_Slots.find({kind, ToLower(name)});
    if (found == m_Slots.end()) return {};
    Slot& slot = found->second;

    Asset asset;
    asset.m_Object = slot.object.lock();
    asset.m_Type = slot.type;
    // A failed Make leaves the slot as it was, so the next request tries again. The type is stored
    // beside the object because a pointer to void cannot tell it, and Asset::As compares it.
    if (!asset && Guarded([&] { asset = Make(m_Index[slot.position]); })) {
        slot.object = asset.m_Object;
        slot.type = asset.m_Type;
        if (kind == AssetKind::AtlasPage || kind == AssetKind::Template) m_Permanent.push_back(asset);
    }
    return asset;
}

Asset AssetBundle::Make(const IndexEntry& entry) {
    switch (entry.kind) {
    case AssetKind::Sound: return std::make_shared<AudioClip>(entry.name, BytesOf(entry));
    case AssetKind::Scene:
    case AssetKind::Template:
        return std::make_shared<Template>(BytesOf(entry), std::filesystem::path(entry.name).filename().string(),
                                          entry.source);
    case AssetKind::Pieces:
    case AssetKind::Data:
        return std::make_shared<DataAsset>(DataAsset{XmlElement::Parse(BytesOf(entry), entry.source)});
    case AssetKind::Text: return std::make_shared<TextAsset>(TextAsset{BytesOf(entry), entry.source});
    case AssetKind::Sprite: return MakeSprite(entry);
    case AssetKind::Picture:
    case AssetKind::AtlasPage: return MakeTexture(entry);
    case AssetKind::SpriteSet: return std::make_shared<SpriteSet>(SpriteSet{Words(BytesOf(entry), "\n")});
    }
    return {};
}

Asset AssetBundle::MakeTexture(const IndexEntry& entry) const {
    // The entry opens with a line such as "1024 768", then the picture. That line has 8
    // characters, so skip is 9 with the line break. A line of more than 12 characters would be
    // cut.
    constexpr size_t kLongestHead = 12;
    const std::string head = Split(m_Read(entry.offset, std::min(entry.size, kLongestHead)), '\n').front();
    const std::vector<std::string> size = Words(head);
    const size_t skip = head.size() + 1;
    // Reads the picture only when called, and holds a copy of the reader so that it does not
    // depend on the bundle.
    const auto source = [read = m_Read, entry, skip] { return read(entry.offset + skip, entry.size - skip); };
    const int width = ParseInt(size.at(0));
    const Texture::Decoder decode =
        entry.kind == AssetKind::AtlasPage
            ? Texture::Decoder([width](std::string_view file) { return PageBands::Decode(file, width); })
            : Bitmap::Decode;
    return std::make_shared<Texture>(width, ParseInt(size.at(1)), source, decode);
}

Asset AssetBundle::MakeSprite(const IndexEntry& entry) {
    // The first line names the page or picture, the second holds twelve numbers: rect, size, pivot
    // and borders. A missing second line throws at at(1), before lines[0] is used.
    const std::vector<std::string> lines = Split(BytesOf(entry), '\n');
    const std::vector<float> numbers = ParseFloats(lines.at(1));
    const Asset page = Load(AssetKind::AtlasPage, lines[0]);

    const auto sprite = std::make_shared<Sprite>();
    sprite->texture = (page ? page : Load(AssetKind::Picture, lines[0])).As<Texture>();
    if (!sprite->texture || numbers.size() != 12) throw ContentError(entry.source + ": the sprite is damaged");
    // "Name@language" becomes "Name", the form from which Assets::InLanguage can look for another
    // variant.
    sprite->name = entry.name.substr(0, entry.name.find('@'));
    sprite->rect = {RoundToInt(numbers[0]), RoundToInt(numbers[1]), RoundToInt(numbers[2]), RoundToInt(numbers[3])};
    sprite->size = {numbers[4], numbers[5]};
    sprite->pivot = {numbers[6], numbers[7]};
    sprite->borders = {numbers[8], numbers[9], numbers[10], numbers[11]};
    if (page) sprite->texture->HoldsSprite(sprite->rect);
    return sprite;
}
