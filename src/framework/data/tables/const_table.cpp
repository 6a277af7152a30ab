/*
 * Maps enum values to constant rows through an array, so that a query by enum member needs no
 * search by name.
 */
#include "framework/data/tables/const_table.h"

#include "framework/runtime/text/helper_parse.h"

namespace Brask {

namespace {

TableIndex<std::vector<const TDConst*>> s_DataArray;

} // namespace

int TDConst::IntVal() const {
    return Helper::String2Int(value);
}

float TDConst::FloatVal() const {
    return Helper::String2Float(value);
}

// Call it once the table is parsed, because Find sees only rows already shown. The enum needs at
// least one member.
void TDConstTable::InitArrays(const EnumInfo& enumType) {
    s_DataArray.clear();
    const int last = std::ranges::max(enumType.members(), {}, &EnumInfo::Member::value).value;
    // Members 0, 1 and 3 give four slots, with null in slot 2.
    for (int value = 0; value <= last; ++value) {
        const EnumInfo::Member* member = enumType.Find(value);
        s_DataArray.push_back(member ? Find(member->name) : nullptr);
    }
}

const TDConst* TDConstTable::GetData(int index) {
    if (index >= 0 && index < std::ssize(s_DataArray)) return s_DataArray[index];
    TableSteps::LogMiss(MissLog::Error, typeid(TDConst), std::to_string(index));
    return nullptr;
}

} // namespace Brask
