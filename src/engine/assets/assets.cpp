/*
 * Finds the game's content by name across the bundles of one mounted package. The first use, or
 * Mount, builds a Catalogue that opens the bundles and maps kind and lower-case name to a bundle
 * and its index entry; Find then lets that bundle load the asset. The built-in bundle is kept
 * apart and answers to BuiltIn. The language is part of the shared state and decides which variant
 * of a sprite is tried first.
 */
#include "engine/assets/assets.h"

#include "base/console.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/package.h"
#include "engine/host/application.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"

namespace Assets {
namespace {

using BundleFormat::IndexEntry;

/// Which of the package's bundles holds each asset.
class Catalogue {
public:
    struct Place {
        AssetBundle* bundle;
        const IndexEntry* entry;
    };

    explicit Catalogue(const std::shared_ptr<const Package>& package) {
        builtIn = Open(package, std::string(BundleFormat::kBuiltInEntry));
        for (const std::string& name : package->entries()) {
            if (!name.starts_with(BundleFormat::kBundleFolder) || !name.ends_with(BundleFormat::kExtension)) continue;
            const auto bundle = Open(package, name);
            // When two bundles hold the same kind and name, the one opened first keeps it. The
            // stored pointers lead into the bundle and its index, so they hold only while bundles
            // keeps it alive.
            for (const IndexEntry& entry : bundle->index())
                places.emplace(std::pair(entry.kind, ToLower(entry.name)), Place{bundle.get(), &entry});
        }
    }

    const Place* Find(AssetKind kind, const std::string& name) const {
        const auto found = places.find({kind, ToLower(name)});
        return found == places.end() ? nullptr : &found->second;
    }

    std::shared_ptr<AssetBundle> builtIn;
    std::map<std::string, std::shared_ptr<AssetBundle>> bundles; ///< By lower-case path.
    std::map<std::pair<AssetKind, std::string>, Place> places;

private:
    std::shared_ptr<AssetBundle> Open(const std::shared_ptr<const Package>& package, const std::string& name) {
        // The reader shares ownership of the package, so a bundle still in use after another Mount
        // can go on reading from the old one.
        const auto read = [package, name](size_t offset, size_t size) { return package->Read(name, offset, size); };
        try {
            return bundles[ToLower(package->PathOf(name))] = std::make_shared<AssetBundle>(read);
        } catch (const std::exception&) {
            // One bundle that cannot be opened fails the whole catalogue; state().catalogue then
            // stays null and the next use tries again.
            throw std::runtime_error("the game's content is damaged: " + name + " in " + package->path());
        }
    }
};

struct State {
    // Guards the package pointer alone; the other fields belong to the main thread.
    std::mutex packageLock;
    std::shared_ptr<const Package> package;
    std::unique_ptr<Catalogue> catalogue;
    std::string language;
    bool languageChanged = false;
};

/// Never destroyed, like the scene that holds the templates' prototypes.
State& state() {
    static State& instance = *new State;
    return instance;
}

std::optional<TemplateLibrary::Source> FindTemplateSource(const std::string& name) {
    // Reads the field directly, so the catalogue must already be in place when TemplateLibrary
    // asks.
    const Catalogue::Place* place = state().catalogue->Find(AssetKind::Template, name);
    if (!place) return std::nullopt;
    return TemplateLibrary::Source{place->bundle->BytesOf(*place->entry), place->entry->source};
}

void SharePieces(const AssetBundle& bundle) {
    for (const IndexEntry& entry : bundle.index()) {
        if (entry.kind != AssetKind::Pieces) continue;
        // Guarded entry by entry, so that a damaged one does not keep back the rest.
        Guarded([&] { TemplateLibrary::AddPieces(XmlElement::Parse(bundle.BytesOf(entry), entry.source)); });
    }
}

Catalogue& catalogue() {
    if (!state().catalogue) {
        // Stored before the finder is set and the pieces are shared, since FindTemplateSource
        // looks in it. The loop over bundles takes in the built-in one, which Open also lists
        // there.
        state().catalogue = std::make_unique<Catalogue>(package());
        TemplateLibrary::SetSourceFinder(&FindTemplateSource);
        for (const auto& [path, bundle] : state().catalogue->bundles) SharePieces(*bundle);
    }
    return *state().catalogue;
}

} // namespace

void Mount(const std::string& path) {
    // Opened before anything is changed: if this throws, the former package stays mounted.
    const auto opened = std::make_shared<const Package>(path);
    {
        const std::scoped_lock lock(state().packageLock);
        state().package = opened;
    }
    state().catalogue = nullptr;
    // Comes before catalogue(), which hands over the new package's pieces, so that clearing cannot
    // take those away.
    TemplateLibrary::Clear();
    catalogue();
}

std::shared_ptr<const Package> package() {
    // Held while the default package is opened too, so two threads cannot both open it.
    const std::scoped_lock lock(state().packageLock);
    if (!state().package) state().package = std::make_shared<Package>(Application::programFolder() + "/content.apk");
    return state().package;
}

Asset BuiltIn(const std::string& path) {
    return catalogue().builtIn->LoadAsset(path);
}

Asset Find(AssetKind kind, const std::string& name) {
    // With the language "de", the sprite "Logo" is looked up as "Logo@de" first and as "Logo"
    // after that.
    const Catalogue::Place* place = kind == AssetKind::Sprite ? catalogue().Find(kind, VariantOf(name)) : nullptr;
    if (!place) place = catalogue().Find(kind, name);
    return place ? place->bundle->Load(kind, place->entry->name) : Asset();
}

void FindAsync(AssetKind kind, const std::string& name, Delegate<void(const Asset&)> onLoaded) {
    // The search itself runs when the posted call does, so it goes by the language and package of
    // that moment.
    Scene::Post([kind, name, onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded(Find(kind, name));
    });
}

std::vector<std::string> Names(AssetKind kind) {
    std::vector<std::string> names;
    // The map is sorted by kind and lower-case name, and so is the result; variants of sprites are
    // listed under their full names.
    for (const auto& [key, place] : catalogue().places)
        if (key.first == kind) names.push_back(place.entry->name);
    return names;
}

std::vector<std::string> BuiltInNames(AssetKind kind) {
    std::vector<std::string> names;
    for (const IndexEntry& entry : catalogue().builtIn->index())
        if (entry.kind == kind) names.push_back(entry.name);
    return names;
}

std::shared_ptr<AssetBundle> OpenBundle(const std::string& path) {
    // A bundle of the package is shared with the catalogue, whereas a plain file is read whole and
    // gets a new bundle at each call.
    if (const auto found = catalogue().bundles.find(ToLower(path)); found != catalogue().bundles.end())
        return found->second;
    try {
        const auto file = std::make_shared<const std::string>(Files::Read(path));
        return std::make_shared<AssetBundle>([file](size_t offset, size_t size) {
            // Compares with what is left after the offset, as offset + size could overflow: 20
            // bytes from 90 in a file of 100 exceed the 10 left. Without the check substr would
            // quietly return fewer.
            if (offset > file->size() || size > file->size() - offset)
                throw std::runtime_error("a bundle is cut short");
            return file->substr(offset, size);
        });
    } catch (const std::exception&) {
        return nullptr;
    }
}

void SetLanguage(const std::string& language) {
    State& current = state();
    // The first language set is no change. Once true, the flag stays so, even if the first
    // language returns.
    if (!current.language.empty() && current.language != language) current.languageChanged = true;
    current.language = language;
}

bool languageChanged() {
    return state().languageChanged;
}

// A variant goes by the name of the sprite it stands for.
SpritePtr InLanguage(const SpritePtr& sprite) {
    // The sprite must not be null. One without a name cannot be looked up and comes back as it is.
    SpritePtr found = sprite->name.empty() ? nullptr : Find<Sprite>(sprite->name);
    return found ? found : sprite;
}

std::string VariantOf(const std::string& spriteName) {
    return spriteName + "@" + state().language;
}

FileParts FontFile() {
    const std::shared_ptr<const Package> from = package();
    const std::string entry(BundleFormat::kFontEntry);
    // The reader keeps the package alive, so the font stays readable after another Mount.
    return {from->SizeOf(entry), [from, entry](size_t offset, size_t size) { return from->Read(entry, offset, size); }};
}

} // namespace Assets
