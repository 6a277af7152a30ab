// Named constants, addressed by the members of an enum.
#pragma once

#include "base/enum_names.h"
#include "framework/data/tables/table.h"

namespace Brask {

struct TDConst {
    std::string key;
    int id = 0;
    std::string value;

    int IntVal() const;
    float FloatVal() const;
    const std::string& StringVal() const { return value; }

    FIELDS(key, id, value)
};

class TDConstTable : public Table<TDConstTable, TDConst, "const", std::string> {
public:
    /// Gives each member of the enum the row whose key is its name. Until then every index is out of range.
    template <NamedEnum Enum>
    static void InitArrays() {
        InitArrays(DescribeEnum(Enum{}));
    }
    static void InitArrays(const EnumInfo& enumType);

    /// Null for a member without a row, and, with an error in the log, for an index beyond the enum.
    static const TDConst* GetData(int index);

    static int QueryInt(auto type, int defaultValue = 0) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->IntVal() : defaultValue;
    }
    static float QueryFloat(auto type, float defaultValue = 0) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->FloatVal() : defaultValue;
    }
    static std::string QueryString(auto type, const std::string& defaultValue = {}) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->value : defaultValue;
    }
};

} // namespace Brask
