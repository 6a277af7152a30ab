#include "base/files.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace {

using Files::WriteStep;

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "new" / "save";
    Files::WriteSafely(path, "old");

    for (WriteStep failing :
         {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
        Files::SetWriteFault([failing](WriteStep step) { return step == failing ? ENOSPC : 0; });
        EXPECT_THROW(Files::WriteSafely(path, "new"), std::system_error);
        EXPECT_EQ(Files::Read(path), "old");
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(path.parent_path())), 1);
    }
    Files::SetWriteFault(nullptr);
}

TEST(Files, SettingAsideNeverOverwrites) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "save";
    Files::WriteSafely(path, "first");
    const auto first = Files::SetAside(path);
    Files::WriteSafely(path, "second");
    EXPECT_EQ(Files::Read(Files::SetAside(path)), "second");
    EXPECT_EQ(Files::Read(first), "first");
    EXPECT_FALSE(Files::ReadIfPresent(path));
}

} // namespace
