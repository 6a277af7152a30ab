#pragma once

// Addresses that are made from, or come as, text from outside the program.

#include "framework/data/tables/app_config_table.h"

namespace Brask {

/// Opens an http, https or market address; any other is refused with a warning.
void OpenWebOrStore(const std::string& url);
std::string MarketPageOf(std::string_view identifier);
/// The app's own download address, or else its store page. Nothing for null.
void OpenAppDownloadUrl(const TDAppConfigTable::ConfigHandler* app);

} // namespace Brask
