#include "base/big_integer.h"
#include "base/json/json_mapper.h"
#include "base/text.h"

#include <gtest/gtest.h>

namespace {

enum class Rank : uint8_t { Novice = 1, Master = 7 };

struct Pupil {
    std::string name = "unnamed";
    Rank rank = Rank::Novice;
    FIELDS(name, rank)
};

struct School {
    void WriteProperties(Json& json) const { json.Set("size", static_cast<int>(pupils.size())); }

    bool open = false;
    int64_t coins = 5;
    std::optional<std::string> motto;
    std::vector<int> years;
    std::vector<std::shared_ptr<Pupil>> pupils;
    std::shared_ptr<Pupil> head;
    FIELDS(open, coins, motto, years, pupils, head)
};

TEST(Json, WritesRecordsCompactlyInAsciiAndReadsThemBack) {
    const auto pupil = std::make_shared<Pupil>(Pupil{"张\"\\\n\t\x01\x7f/😀", Rank::Master});
    const std::string text = JsonMapper::ToJson(School{true, -5'000'000'000, std::nullopt, {1, 2}, {pupil}, nullptr});

    EXPECT_EQ(text, R"({"size":1,"open":true,"coins":-5000000000,"motto":null,"years":[1,2],)"
                    R"("pupils":[{"name":"\u5F20\"\\\n\t\u0001\u007F/\uD83D\uDE00","rank":7}],"head":null})");
    EXPECT_EQ(JsonMapper::ToJson(JsonMapper::ToObject<School>(text)), text);
}

TEST(Json, ReadsFilesOfOlderAndNewerVersions) {
    const auto school = JsonMapper::ToObject<School>(R"({"gone":{"a":[1.5]},"years":null,"pupils":[null,{"rank":7}]})");

    EXPECT_EQ(school.coins, 5);
    ASSERT_EQ(school.pupils.size(), 1u);
    EXPECT_EQ(school.pupils[0]->name, "unnamed");
}

TEST(Json, RefusesWhatIsMalformedOrOfAnotherShape) {
    for (const std::string& text :
         std::vector<std::string>{"", "{", "{} x", "[]", R"({"open":1})", R"({"coins":1.5})", R"({"coins":null})",
                                  R"({"years":[3000000000]})", R"({"head":{"rank":256}})", R"({"motto":"\uD83D"})",
                                  std::string(100'000, '[')}) {
        EXPECT_THROW(JsonMapper::ToObject<School>(text), JsonError) << text.substr(0, 30);
    }
}

TEST(BigInteger, DividesTowardZeroBeyond64Bits) {
    const BigInteger debt("-100000000000000000000007");

    EXPECT_EQ((debt / 1000).ToString(), "-100000000000000000000");
    EXPECT_EQ((debt % 1000).ToInt64(), -7);
    EXPECT_TRUE(-debt > BigInteger("010"));
    EXPECT_THROW(debt / 0, std::domain_error);
    EXPECT_THROW(BigInteger("1 2"), ParseError);
}

} // namespace
