// The maker's apps, this one among them: a row for each app, and one for each of its properties.
#pragma once

#include "framework/data/tables/table.h"

namespace Brask {

struct TDAppConfig {
    std::string id, value;
    FIELDS(id, value)
};

struct TDAppConfigTable : Table<TDAppConfigTable, TDAppConfig, "app_config", std::string> {
    /// One app. A property without a row is empty.
    struct ConfigHandler {
        std::string identifier;

        std::string version() const;
        /// In the player's language when the table has it.
        std::string name() const;
        std::string desc() const;
        std::string app_id() const;
        std::string download_url() const;
        std::string icon() const;
        std::string preview_image() const;
    };

    // The lists are made on first use, and both they and their handlers last until `Reset`, whatever is parsed since.

    static void InitConfigHandlerList();
    static const std::vector<ConfigHandler>& GetConfigHandlerList();
    static const ConfigHandler* GetConfigHandler(std::string_view bundleID);
    /// Every app but this one.
    static const std::vector<ConfigHandler>& GetExtensionConfigList();
    static const ConfigHandler* GetRandomExtensionConfig();
    static void Reset();
};

} // namespace Brask
