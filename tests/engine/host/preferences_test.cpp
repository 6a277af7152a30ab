/*
 * Checks what is kept between runs: preferences written to a file and read back, the folder that
 * one game holds at a time, and the language taken from a locale name. Preferences are shared by
 * the process, so a test opens a path, changes values, saves, and opens the path again to see what
 * the file really holds.
 */
#include "engine/host/preferences.h"

#include "base/files.h"
#include "engine/host/data_folder.h"
#include "engine/host/system_language.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

class PreferencesTest : public testing::Test {
protected:
    // Runs before the folder is removed, so the shared preferences no longer point into it.
    void TearDown() override { Preferences::Open({}); }

    TemporaryFolder folder;
    std::string path = folder.path() / "preferences.txt";
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAndOnlyAsTheirOwnKind) {
    // Holds what the format itself uses, a tab, a percent code and a line saying "end", and a byte
    // that is not UTF-8. It serves as key and as value, so both must be escaped.
    const std::string awkward = "掌门\t%09\nend\n\xff";
    Preferences::Open(path);
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("int", -7);
    // The nearest float is one step above 1, which six printed digits would turn into 1.
    Preferences::SetFloat("float", 1.0000001f);
    Preferences::Save();

    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 1.0000001f);
    EXPECT_EQ(Preferences::GetString("int", "fallback"), "fallback");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    // A file without its last line "end" was cut short, and one with an unknown line is no better:
    // the good entry before it is dropped too.
    for (const std::string damaged : {"", "int\ta\t1\n", "int\ta\t1\nnonsense\nend\n"}) {
        Files::WriteSafely(path, damaged);
        Preferences::Open(path);
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_EQ(Files::Read(path + ".damaged-1"), damaged);
        // The next round expects the same number in the name again.
        std::filesystem::remove(path + ".damaged-1");
    }
}

TEST_F(PreferencesTest, AFailedWriteIsMadeUpForByTheNextSave) {
    Preferences::Open(path);
    Preferences::SetInt("a", 1);
    Files::SetWriteFault([] { return ENOSPC; });
    // The failed write must not throw and must leave the change marked as unsaved, since nothing
    // is set again before the next save.
    Preferences::SaveNewChanges();
    Files::SetWriteFault(nullptr);
    Preferences::Save();
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST(DataFolderTest, IsMadeWithItsParentsAndHeldByOneGameAtATime) {
    const TemporaryFolder folder;
    const std::string path = folder.path() / "a/b";
    {
        const DataFolder first(path);
        EXPECT_THROW(DataFolder{path}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder{path});
    // The lock is a file, so no folder can be made beneath it.
    EXPECT_THROW(DataFolder{path + "/.lock/below-a-file"}, std::runtime_error);
}

TEST(SystemLanguageTest, ReadsLocaleNames) {
    using enum SystemLanguage;
    // The territory decides between the two Chinese scripts, and of a list such as "de:en" the
    // first counts.
    const std::pair<const char*, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional},
                                                            {"C.UTF-8", English},
                                                            {"vi_VN", Vietnamese},
                                                            {"de:en", German},
                                                            {"tlh", Unknown}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}
