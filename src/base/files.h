#pragma once

#include "base/delegate.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as bytes. Failures throw `std::system_error`, naming the file.
namespace Files {

/// Nothing when there is no such file.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path);
std::string Read(const std::filesystem::path& path);

/// Makes missing folders, writes a temporary file, syncs it and renames it over `path`: whatever fails, and whenever
/// the power goes, the file holds either all of its old bytes or all of the new ones.
void WriteSafely(const std::filesystem::path& path, std::string_view bytes);

/// Deletes what writes of `path` left beside it when a kill cut them short. Nobody may be writing it now.
void RemoveUnfinishedWrites(const std::filesystem::path& path);

/// Renames a damaged file to the first free "<name>.damaged-N" beside it, and answers that path.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// The same, but the file stays where it was, for one that will be replaced whole.
std::filesystem::path CopyAside(const std::filesystem::path& path);

enum class WriteStep { Open, Write, Sync, Close, Rename };

/// Lets a test make `WriteSafely` fail: it is asked before each step, and answers an errno value or 0.
void SetWriteFault(Delegate<int(WriteStep)> fault);

} // namespace Files
