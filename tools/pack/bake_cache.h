// Keeps every baked file under the digest of what it was made from, so nothing is baked twice.
// Several builds may share one cache at the same time, and it may be deleted between builds.
#pragma once

#include "source_file.h"

#include <functional>

namespace Pack {

/// The MD5 digest in hexadecimal.
std::string Digest(std::string_view bytes);

class BakeCache {
public:
    /// Writes `output`. Its folder is the baker's own for scratch files, and is removed afterwards.
    using Baker = std::function<void(const Path& output)>;

    static Path DefaultFolder();
    explicit BakeCache(const Path& folder);

    /// The file made from `recipe`, which must hold everything that the result depends on.
    Path Get(std::string_view recipe, std::string_view extension, const Baker& bake) const;

private:
    Path m_Folder;
};

} // namespace Pack
