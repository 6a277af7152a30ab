/*
 * Packs assets into one string and reads its index back. Write puts a fixed-length header before
 * the index, then joins the bytes. A reader goes the other way: IndexSize takes the header and
 * tells how much index follows, and ReadIndex turns that index into entries with offsets. Both
 * parse by cutting pieces off the front of a view, and throw at the first piece that does not fit.
 */
#include "engine/assets/bundle_format.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace BundleFormat {
namespace {

constexpr std::string_view kMagic = "MOXBUNDLE1 ";

void Expect(bool condition) {
    if (!condition) throw std::runtime_error("not a bundle, or a damaged one");
}

// An empty piece is refused as well as a missing separator, so a name or source written empty
// cannot be read back.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const size_t end = text.find(separator);
    Expect(end != std::string_view::npos && end > 0);
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end + 1);
    return taken;
}

size_t TakeLength(std::string_view& text) {
    const std::string_view digits = TakeUntil(text, '\n');
    unsigned length = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), length);
    // The digits must fill the whole piece: "12x" and a number too large for `unsigned` both
    // throw.
    Expect(error == std::errc() && end == digits.end());
    return length;
}

} // namespace

std::string Write(const std::vector<Item>& items) {
    std::string index;
    for (const Item& item : items)
        index +=
            fmt::format("{}\t{}\t{}\t{}\n", static_cast<char>(item.kind), item.name, item.source, item.bytes.size());
    // The magic's 11 characters, 8 zero-padded digits and the newline make up `kHeaderSize`, 20.
    std::string file = fmt::format("{}{:08}\n{}", kMagic, index.size(), index);
    for (const Item& item : items) file += item.bytes;
    return file;
}

size_t IndexSize(std::string_view header) {
    Expect(header.starts_with(kMagic));
    header.remove_prefix(kMagic.size());
    return TakeLength(header);
}

std::vector<IndexEntry> ReadIndex(std::string_view index) {
    std::vector<IndexEntry> entries;
    // Offsets count from the start of the file. With an index of 30 bytes and a first asset of
    // 100, the entries start at 50 and 150. The index's size is taken here, before the loop eats
    // it away.
    for (size_t offset = kHeaderSize + index.size(); !index.empty(); offset += entries.back().size) {
        IndexEntry& entry = entries.emplace_back();
        entry.kind = static_cast<AssetKind>(TakeUntil(index, '\t').front());
        entry.name = TakeUntil(index, '\t');
        entry.source = TakeUntil(index, '\t');
        entry.offset = offset;
        entry.size = TakeLength(index);
    }
    return entries;
}

} // namespace BundleFormat
