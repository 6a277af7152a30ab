/*
 * Gathers everything in memory and writes the package as the last step, so a mistake found on the
 * way leaves the output untouched. BuildPackage collects the tables as plain entries, fills the
 * bundles from plain files, art and sounds, and checks their names. AddBundles turns the bundles
 * into entries together with the configuration that lists them, and WriteZip stores all entries.
 * The built-in resources form one bundle outside that list, which neither the name check nor the
 * configuration sees.
 */
#include "build.h"

#include "atlas.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "framework/data/bundles/asset_data_table.h"
#include "sound.h"
#include "tables.h"

#include <zip.h>

#include <set>

namespace Pack {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";

/// Each entry's bytes by its name.
using Entries = std::map<std::string, std::string>;

// The order of the tests matters: an .xml file whose root is Pieces is that kind even in the
// scenes folder, and a rig stays text whatever its root.
AssetKind KindOf(const SourceFile& file, const std::string& topFolder) {
    const Path extension = file.path.extension();
    if (extension != ".xml" && extension != ".asset") return AssetKind::Text;
    const XmlElement root = XmlElement::Parse(file.text, file.path.string());
    if (topFolder == "rigs") return AssetKind::Text;
    if (extension == ".asset") return AssetKind::Data;
    if (root.tag == "Pieces") return AssetKind::Pieces;
    return topFolder == "scenes" ? AssetKind::Scene : AssetKind::Template;
}

/// Files that go in as they are: a bundle for each folder, and one for all built-in resources.
void AddPlainFiles(const Path& content, Bundles& bundles, Bundle& builtIn) {
    static const std::set<std::string> kBaked = {"art", "sound", "tables", "words"};
    for (const Path& path : FilesUnder(content)) {
        const Path relative = path.lexically_relative(content);
        const std::string top = *relative.begin();
        // The baked folders have their own steps in BuildPackage, and files directly in the
        // content folder go into no bundle.
        if (kBaked.contains(top) || !relative.has_parent_path() || path.extension() == ".md") continue;
        const SourceFile file(path);
        if (top == "resources") {
            builtIn.push_back(
                {KindOf(file, top), relative.lexically_relative(top).replace_extension(), path, file.text});
        } else {
            // The file ui/shop/a.xml goes to the bundle ui/shop, but ui/a.xml to ui/ui. Only the
            // stem becomes the name, so files of one kind in different folders can clash;
            // CheckNamesAreUnique looks for that.
            const std::string folder = relative.parent_path();
            bundles[folder == top ? top + "/" + top : folder].push_back(
                {KindOf(file, top), path.stem(), path, file.text});
        }
    }
}

void CheckNamesAreUnique(const Bundles& bundles) {
    std::map<std::pair<AssetKind, std::string>, std::string> sources;
    std::string errors;
    for (const auto& [name, bundle] : bundles)
        for (const BundleFormat::Item& item : bundle) {
            if (item.kind == AssetKind::Pieces) continue;
            // Names are compared in lower case because AddBundles registers them that way. Clashes
            // are collected, so that one run reports them together.
            if (const auto [first, isNew] = sources.emplace(std::pair(item.kind, ToLower(item.name)), item.source);
                !isNew)
                errors += item.source + ": the name '" + item.name + "' is taken by " + first->second + "\n";
        }
    if (!errors.empty()) throw std::runtime_error(errors.substr(0, errors.size() - 1));
}

/// Adds the bundles and the configuration files that tell the resource loader where each name is.
void AddBundles(const Bundles& bundles, Entries& entries) {
    struct Listed {
        const Bundle* bundle;
        Brask::AssetDataPackage* package;
        int index;
    };
    const std::string folder(BundleFormat::kBundleFolder);
    Brask::AssetDataTable table;
    std::vector<Listed> listed;
    for (const auto& [stem, bundle] : bundles) {
        const std::string name = ToLower(stem).append(BundleFormat::kExtension);
        const std::string& file = entries[folder + name] = BundleFormat::Write(bundle);
        Brask::AssetDataPackage* package = nullptr;
        const int index = table.AddAssetBundleName(name, {}, Digest(file), static_cast<int>(file.size()),
                                                   WallClock::Now().ticks(), package);
        listed.push_back({&bundle, package, index});
    }

    // When two kinds share a name, only the first in the order of kNamedKinds is listed.
    std::set<std::string> taken;
    for (const AssetKind kind : BundleFormat::kNamedKinds) {
        const auto type = kind == AssetKind::Scene ? Brask::eResType::kABScene : Brask::eResType::kABAsset;
        for (const auto& [bundle, package, index] : listed)
            for (const BundleFormat::Item& item : *bundle)
                if (item.kind == kind && taken.insert(ToLower(item.name)).second)
                    table.AddAssetData(package->key(), {ToLower(item.name), index, type});
    }

    // Comes last, because a package's file has to hold all the bundles and assets added above.
    for (const auto& package : table.allAssetDataPackages())
        entries[folder + package->exportPath() + "/" + Brask::kDefaultAbConfigFile] =
            package->GetSerializeData().Encode();
}

/// Nothing is compressed: pictures and sounds already are, and the game reads single assets out of a bundle.
void WriteZip(const Entries& entries, const Path& output) {
    // An existing file is not replaced yet; that happens when zip_close succeeds.
    zip_t* archive = zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw std::runtime_error("cannot write " + output.string());
    bool written = true;
    for (const auto& [name, bytes] : entries) {
        // The buffer is not copied, and the 0 leaves its ownership with the caller, so the entries
        // have to live until zip_close has written them.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        written = written && index >= 0 &&
                  zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0;
    }
    if (!written || zip_close(archive) != 0) {
        // Read before zip_discard, which frees the archive and its message.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write " + output.string() + ": " + reason);
    }
}

} // namespace

void BuildPackage(const Path& content, const Path& output, const BakeCache& cache) {
    if (!is_directory(content)) throw Mistake(content, "is not a folder");
    Entries entries;
    for (auto& [name, text] : GatherTables(content / "tables", content / "words"))
        entries["assets/config/" + name] = std::move(text);

    Bundles bundles;
    Bundle builtIn;
    AddPlainFiles(content, bundles, builtIn);
    AddArt(content / "art", cache, bundles);
    AddSounds(content / "sound", cache, bundles);
    // Has to come before AddBundles, which would silently leave out the second of two equal names.
    CheckNamesAreUnique(bundles);

    AddBundles(bundles, entries);
    entries.emplace(BundleFormat::kBuiltInEntry, BundleFormat::Write(builtIn));
    // The font is taken from the machine that builds, not from the content folder.
    entries.emplace(BundleFormat::kFontEntry, Files::Read(kFont));
    WriteZip(entries, output);
}

} // namespace Pack
