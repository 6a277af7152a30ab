// Makes the right kind of resource for a name: by the bundle configuration, else by the name's prefix.
#pragma once

#include "framework/data/bundles/serialize_data.h"
#include "framework/data/resources/abstract_res.h"

namespace Brask::ResFactory {

using ResCreator = Delegate<ResPtr(const std::string&)>;

class IResCreatorWrap {
public:
    virtual ~IResCreatorWrap() = default;
    virtual bool CheckResType(const std::string& name) const = 0;
    virtual ResPtr CreateRes(const std::string& name) const = 0;
};

/// Null, after a log line, when no kind takes the name.
ResPtr Create(const std::string& name);
ResPtr Create(const std::string& name, eResType assetType);

/// A later registration is asked before an earlier one.
void RegisterResCreate(std::string_view key, const ResCreator& creator);
void RegisterResCreateWarp(std::shared_ptr<IResCreatorWrap> wrap);

} // namespace Brask::ResFactory
