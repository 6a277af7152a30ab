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

TEST(Files, OnlyTheUnfinishedWritesOfThatFileAreRemoved) {
    const TemporaryFolder folder;
    for (const char* name : {"save.txt", "save.txt.41-7.tmp", "save.txt.damaged-1", "other.txt.41-8.tmp"})
        Files::WriteSafely(folder.path() / name, "bytes");
    Files::RemoveUnfinishedWrites(folder.path() / "save.txt");
    EXPECT_FALSE(Files::ReadIfPresent(folder.path() / "save.txt.41-7.tmp"));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 3);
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
