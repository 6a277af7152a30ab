/*
 * Keeps the values in one map in memory and writes the whole map out as text. The setters go
 * through Set, which marks the store only when a value really changes; Host::Step then calls
 * SaveNewChanges once a frame, which leads to Save when there is something new to try. A failed
 * write leaves the store unsaved but no longer untried, so it is not repeated every frame.
 */
#include "engine/host/preferences.h"

#include "base/console.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/wall_clock.h"

#include <fmt/core.h>

#include <map>
#include <utility>

// The file has a line for each value, "<kind> TAB <key> TAB <value>", and a last line that shows it to be whole.

namespace {

constexpr std::string_view kLastLine = "end\n";
/// How long changes that wait for a failed save wait before both are tried again.
constexpr double kHeldBackSeconds = 30;

struct Value {
    std::string kind, text;
    bool operator==(const Value&) const = default;
};
using Values = std::map<std::string, Value>;

struct Store {
    std::string path;
    Values values;
    // Stays set after a failed write, so that a direct call of Save tries again.
    bool unsaved = false;
    bool untried = false;                ///< Changed since the last attempt to write.
    std::optional<double> heldBackSince; ///< When what must be on the disk first last failed.

    void Touch() { unsaved = untried = true; }
};

Store& store() {
    static Store store;
    return store;
}

std::string Escape(std::string_view text) {
    // The percent sign goes first. Were it last, a tab turned into "%09" would be escaped again,
    // to "%2509".
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
    // The percent sign goes last here: "%2509" stands for the text "%09", and undoing "%25" first
    // would turn it into a tab.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

std::optional<Values> Parse(std::string_view file) {
    const std::vector<std::string> lines = Split(file, '\n');
    // A whole file ends in "end" and a line break, which split into "end" and an empty string. A
    // file cut short fails this, while one with no values passes.
    if (lines.size() < 2 || lines[lines.size() - 2] + "\n" + lines.back() != kLastLine) return std::nullopt;
    Values values;
    for (const std::string& line : std::span(lines).first(lines.size() - 2)) {
        const std::vector<std::string> cells = Split(line, '\t');
        // One bad line rejects the whole file, so Open never takes over half of the values.
        if (cells.size() != 3 || (cells[0] != "int" && cells[0] != "float" && cells[0] != "text")) return std::nullopt;
        values[Unescape(cells[1])] = {cells[0], Unescape(cells[2])};
    }
    return values;
}

const std::string* Find(const std::string& key, std::string_view kind) {
    const auto found = store().values.find(key);
    // The pointer leads into the map, so it must be used before the key is set again or deleted.
    return found != store().values.end() && found->second.kind == kind ? &found->second.text : nullptr;
}

void Set(const std::string& key, const Value& value) {
    // A new key starts with an empty kind, which no setter passes, so storing even an empty text
    // under it counts as a change.
    if (std::exchange(store().values[key], value) != value) store().Touch();
}

} // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    const std::string* text = Find(key, "int");
    return text ? TryParseInt(*text).value_or(fallback) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const std::string* text = Find(key, "float");
    return text ? TryParseFloat(*text).value_or(fallback) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const std::string* text = Find(key, "text");
    return text ? *text : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, {"int", std::to_string(value)});
}
void Preferences::SetFloat(const std::string& key, float value) {
    // Gives the shortest text that reads back as the same float, such as "0.1".
    Set(key, {"float", fmt::format("{}", value)});
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, {"text", value});
}
bool Preferences::HasKey(const std::string& key) {
    return store().values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    if (store().values.erase(key) > 0) store().Touch();
}

void Preferences::DeleteAll() {
    store().values.clear();
    store().Touch();
}

void Preferences::Save() {
    // Cleared before the attempt, so that a failure does not bring SaveNewChanges back on the next
    // frame.
    store().untried = false;
    if (!store().unsaved || store().path.empty()) return;
    try {
        // The listeners run before the text is built, so values that they set are in the file.
        BeforeWrite()();
        store().heldBackSince.reset();
    } catch (const std::exception& error) {
        // Each failure restarts the wait: one at 100 seconds of uptime is tried again from 130 on,
        // unless a change comes sooner.
        store().heldBackSince = WallClock::Uptime();
        return Console::Error(std::string("The preferences wait for what failed before them: ") + error.what());
    }
    std::string file;
    for (const auto& [key, value] : store().values)
        file += value.kind + "\t" + Escape(key) + "\t" + Escape(value.text) + "\n";
    try {
        Files::WriteSafely(store().path, file.append(kLastLine));
        store().unsaved = false;
    } catch (const std::exception& error) {
        Console::Error(std::string("The preferences were not saved: ") + error.what());
    }
}

Signal<>& Preferences::BeforeWrite() {
    static Signal<> signal;
    return signal;
}

void Preferences::SaveNewChanges() {
    const std::optional<double> heldBack = store().heldBackSince;
    if (store().untried || (heldBack && WallClock::Uptime() - *heldBack >= kHeldBackSeconds)) Save();
}

void Preferences::Open(const std::string& path) {
    store() = {};
    if (path.empty()) return;
    Files::RemoveUnfinishedWrites(path);
    if (const std::optional<std::string> file = Files::ReadIfPresent(path)) {
        if (std::optional<Values> values = Parse(*file))
            store().values = std::move(*values);
        else
            Console::Warning("The preferences were damaged and are kept as " + Files::SetAside(path).string());
    }
    // Set last: if reading throws, the path stays empty and no later Save can overwrite the file
    // that was not read.
    store().path = path;
}
