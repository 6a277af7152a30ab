#pragma once

#include "base/delegate.h"

#include <string>

/// Small named values that outlive a run. The host writes changes out at the end of the frame that made them.
/// Until a file is opened (as in most tests) they live in memory alone.
namespace Preferences {

/// A key holds one kind of value: asked for as another kind, it gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Writes the file now if anything changed. A failure is logged, and the next call tries again.
void Save();
/// The same, but does not try again until something else has changed, or half a minute after `BeforeWrite` failed.
void SaveNewChanges();
/// Heard just before the file is written, by whatever must be on the disk first. When a listener throws, the file
/// is not written, so that it never runs ahead of what failed.
Signal<>& BeforeWrite();

/// Replaces all values by those of a file; an empty path leaves none and no file.
/// A damaged file is renamed out of the way. Throws when the file exists but cannot be read.
void Open(const std::string& path);

} // namespace Preferences
