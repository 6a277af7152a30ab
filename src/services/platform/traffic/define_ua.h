#pragma once

#include <string>
#include <vector>

namespace Brask::DefineUA {

/// User agents of Android browsers, most of them inside a shopping app. The activation report names one at random.
const std::vector<std::string>& UAANDROID();

} // namespace Brask::DefineUA
