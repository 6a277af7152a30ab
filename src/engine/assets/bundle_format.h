// The layout of the package and of a bundle file, shared by the packer and the game.
//
// A bundle is a header line that gives the length of its index, the index (a line for each asset:
// kind, name, source file, length), and then the assets' bytes in the same order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class AssetKind : char {
    Sound = 'a',
    Scene = 'n',
    Template = 't',
    Data = 'd',
    Text = 'x',
    Sprite = 's',    ///< "texture\n", its pixel rectangle, size, pivot and borders.
    Picture = 'p',   ///< "width height\n" and a PNG or JPEG file: one large sprite's own texture.
    AtlasPage = 'g', ///< The same as PNG files of a band of rows each, shared by many sprites.
    SpriteSet = 'l', ///< Sprite names, a line each.
    Pieces = 'c',    ///< Pieces and styles that templates share.
};

namespace BundleFormat {

inline constexpr std::string_view kExtension = ".bundle";
/// Entries of the package.
inline constexpr std::string_view kBundleFolder = "assets/Assets/";
inline constexpr std::string_view kBuiltInEntry = "assets/resources.bundle";
inline constexpr std::string_view kFontEntry = "assets/font.ttf";

/// The kinds that the resource loader finds by name alone. A name that several of them share goes to the first.
inline constexpr AssetKind kNamedKinds[] = {AssetKind::Sound,  AssetKind::Scene, AssetKind::Template, AssetKind::Data,
                                            AssetKind::Sprite, AssetKind::Text,  AssetKind::SpriteSet};

inline constexpr size_t kHeaderSize = 20;

struct Item {
    AssetKind kind;
    std::string name;
    std::string source; ///< For messages.
    std::string bytes;
};

struct IndexEntry {
    AssetKind kind;
    std::string name;
    std::string source;
    size_t offset, size;
};

std::string Write(const std::vector<Item>& items);

/// These throw when the bytes are not a bundle's.
size_t IndexSize(std::string_view header);
std::vector<IndexEntry> ReadIndex(std::string_view index);

} // namespace BundleFormat
