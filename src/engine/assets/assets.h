// The game's content, by name. Names ignore case. Main thread only, but for `package`.
#pragma once

#include "base/delegate.h"
#include "engine/assets/asset.h"
#include "engine/assets/bundle_format.h"

#include <functional>

class AssetBundle;
class AudioClip;
class Package;
class Template;
struct DataAsset;
struct Sprite;

namespace Assets {

/// Takes all content from this package from now on. Throws, with a line fit for the player, when it cannot be used.
/// Without this call, the first use mounts "content.apk" beside the program.
void Mount(const std::string& path);
std::shared_ptr<const Package> package();

/// A file of content/resources, by its path there without the extension. Empty when there is none.
Asset BuiltIn(const std::string& path);
/// Any other asset, by its bare name. Empty when there is none.
Asset Find(AssetKind kind, const std::string& name);

template <class T>
constexpr AssetKind KindOf() {
    if (std::same_as<T, Template>) return AssetKind::Template;
    if (std::same_as<T, Sprite>) return AssetKind::Sprite;
    if (std::same_as<T, SpriteSet>) return AssetKind::SpriteSet;
    if (std::same_as<T, AudioClip>) return AssetKind::Sound;
    return std::same_as<T, DataAsset> ? AssetKind::Data : AssetKind::Text;
}

template <class T>
std::shared_ptr<T> Find(const std::string& name) {
    return Find(KindOf<T>(), name).template As<T>();
}

/// Answers as the next frame begins, in the order of asking.
void FindAsync(AssetKind kind, const std::string& name, Delegate<void(const Asset&)> onLoaded);

/// Every name that `Find`, or `BuiltIn`, has for a kind.
std::vector<std::string> Names(AssetKind kind);
std::vector<std::string> BuiltInNames(AssetKind kind);

/// A plain file, or a `Package::PathOf`. Null when there is no usable bundle there.
std::shared_ptr<AssetBundle> OpenBundle(const std::string& path);

/// From now on a sprite that has a variant "Name@language" is found in that form.
void SetLanguage(const std::string& language);
/// The name of a sprite's variant for that language.
std::string VariantOf(const std::string& spriteName);
/// Whether the language has changed since it was first set, so that pictures found before may be of the old one.
bool languageChanged();
/// The same picture in the language of the moment; itself when it has no variant or is not content.
std::shared_ptr<const Sprite> InLanguage(const std::shared_ptr<const Sprite>& sprite);

/// A file of content that is read a part at a time where it lies, and so is never held whole.
struct FileParts {
    size_t size = 0;
    std::function<std::string(size_t offset, size_t size)> read;
};

FileParts FontFile();

} // namespace Assets
