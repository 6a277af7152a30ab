#pragma once

// Object graphs to files and back, in the [MS-NRBF] binary format. Reading logs its failures and answers nothing.

#include "base/nrbf.h"

#include <iosfwd>
#include <optional>

namespace Brask::SerializeHelper {

bool SerializeBinary(const std::string& path, const Nrbf::Value& obj, const std::string& libraryName = "Brask");
std::optional<Nrbf::Value> DeserializeBinary(std::istream* stream);
std::optional<Nrbf::Value> DeserializeBinary(const std::string& path);

} // namespace Brask::SerializeHelper
