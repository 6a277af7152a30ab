// Any bytes are refused or read, as a save file and as the JSON inside one; and what was read survives a round trip.

#include "framework/runtime/save/item_pair.h"
#include "framework/runtime/save/serialize_helper.h"

#include <cstdlib>

namespace {

struct Root {
    bool flag = false;
    int64_t number = 0;
    std::optional<std::string> text;
    std::vector<std::shared_ptr<Root>> children;
    Brask::ItemPairHandler items;
    FIELDS(flag, number, text, children, items)
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const bool enciphered : {false, true}) {
        const auto root = Brask::SerializeHelper::DeserializeJsonFrom<Root>(
            [=] { return std::string(data, data + size); }, enciphered);
        if (!root) continue;
        const Json written = JsonMapper::Write(*root);
        Root again;
        JsonMapper::Read(written, again);
        if (JsonMapper::ToJson(again) != written.ToString()) std::abort();
    }
    return 0;
}
