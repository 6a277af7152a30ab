// What the packer gathers: the assets of each bundle, by the bundle's name.
#pragma once

#include "engine/assets/bundle_format.h"

#include <map>

namespace Pack {

using Bundle = std::vector<BundleFormat::Item>;
using Bundles = std::map<std::string, Bundle>;

} // namespace Pack
