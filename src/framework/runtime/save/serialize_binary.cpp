/*
 * Writes an object graph to a file and reads one back. Both readers end in ReadGraph, the path
 * version after ruling out an empty or missing path. Exceptions are caught only on the reading
 * side.
 */
#include "framework/runtime/save/serialize_binary.h"

#include "base/files.h"
#include "framework/runtime/core/log.h"

#include <fstream>

namespace Brask::SerializeHelper {
namespace {

// The nullopt_t result lets a function returning any optional log and leave in one statement.
std::nullopt_t Refuse(std::string_view warning) {
    Log::w(warning);
    return std::nullopt;
}

// A null stream, a null graph and an exception all end in the `failure` warning; the exception's
// own text is logged before it.
std::optional<Nrbf::Value> ReadGraph(std::istream* stream, std::string_view failure) {
    try {
        Nrbf::Value graph =
            stream ? Nrbf::Read(std::string(std::istreambuf_iterator<char>(*stream), {})) : Nrbf::Value();
        if (!graph.isNull()) return graph;
    } catch (const std::exception& exception) {
        Log::e(exception.what());
    }
    return Refuse(failure);
}

} // namespace

bool SerializeBinary(const std::string& path, const Nrbf::Value& obj, const std::string& libraryName) {
    if (path.empty() || obj.isNull()) {
        Log::w(path.empty() ? "SerializeBinary Without Valid Path." : "SerializeBinary obj is Null.");
        return false;
    }
    Files::WriteSafely(path, Nrbf::Write(obj.As<Nrbf::Object>(), libraryName));
    return true;
}

std::optional<Nrbf::Value> DeserializeBinary(std::istream* stream) {
    return ReadGraph(stream, "DeserializeBinary Failed!");
}

std::optional<Nrbf::Value> DeserializeBinary(const std::string& path) {
    if (path.empty()) return Refuse("DeserializeBinary Without Valid Path.");
    if (!std::filesystem::exists(path)) return Refuse("DeserializeBinary File Not Exit.");
    // Binary mode keeps the bytes as stored, where text mode may translate line ends.
    std::ifstream file(path, std::ios::binary);
    return ReadGraph(&file, "DeserializeBinary Failed:" + path);
}

} // namespace Brask::SerializeHelper
