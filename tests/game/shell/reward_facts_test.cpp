/*
 * Makes file writes fail at chosen points around a sign-in, or damages what was written, then
 * starts the game again and checks that the reward is neither paid twice nor lost. The faults come
 * from one hook that all these writes share, so a test sets it before signing in and lifts it
 * before a restart that has to work normally. RestartWithoutQuitting plays the part of a kill,
 * since an orderly quit could still write what the fault held back. The measure of payment is
 * signInCount, compared with its value from before.
 */
#include "base/files.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "framework/runtime/save/serialize_helper.h"
#include "game/facilities/sign_in/sign_system_mgr.h"
#include "game/shell/save/game_data_handler.h"
#include "support/economy_test.h"

namespace Moxhaven::Game {
namespace {

using Step = Files::WriteStep;

/// A sign-in or a first gift is written to two files, the save first and then the preferences.
class RewardFactsTest : public EconomyTest {
protected:
    // The fault hook belongs to no fixture, so it must come down here even when an assertion ends
    // a test early.
    ~RewardFactsTest() override { Files::SetWriteFault(nullptr); }

    static bool CanSign() {
        SignSystemMgr::S().weekSignState().Load();
        return SignSystemMgr::S().weekSignState().isSignAble();
    }
    void Sign() {
        Open(UIID::SignInPanel);
        game().Tap("SignInPanel/AcceptBtn");
        game().Wait(1);
    }
    /// From the write of the `file`th file from now on (0 for the first), at `step`, nothing more is written.
    static void DieAt(int file, Files::WriteStep step) {
        Files::SetWriteFault([=, opened = -1, dead = false](Files::WriteStep now) mutable {
            opened += now == Step::Open ? 1 : 0;
            // The captured state lasts from call to call: opened becomes 0 at the first Open, and
            // dead stays set once true. DieAt(1, Sync) lets file 0 through, and Open and Write of
            // file 1, then fails Sync and all that follows. Testing opened > file covers a chosen
            // file that did not reach the step.
            dead = dead || opened > file || (opened == file && now == step);
            return dead ? EIO : 0;
        });
    }
    /// Only the `file`th write from now on fails, at its first step.
    static void FillTheDiskFor(int file) {
        Files::SetWriteFault([=, opened = -1](Files::WriteStep now) mutable {
            opened += now == Step::Open ? 1 : 0;
            // Nothing latches here: the next Open moves opened past file, and that write goes
            // through.
            return opened == file ? ENOSPC : 0;
        });
    }
    static void FillTheDisk() {
        Files::SetWriteFault([](Files::WriteStep) { return ENOSPC; });
    }
    /// Whether the message that the game cannot save is on the screen.
    static bool Told() {
        return std::ranges::any_of(NodeQuery::Find("FloatMessagePanel"), [](const Ref<Node>& panel) {
            return Contains(NodeQuery::Texts(*panel), "无法存档");
        });
    }
    // Taken from the data in memory, not from the file on disk.
    static Json Saved() { return JsonMapper::Write(*GameDataMgr::S().GetGameData()); }
    /// Quits, puts `root` in the save's place, and starts again.
    void RestartWithSave(const Json& root) {
        // The path is asked for while the game still runs, and root is written after the quit, so
        // that nothing the quit writes can replace it.
        const std::string path = GameDataMgr::S().gameDataHandler().s_path();
        game().Quit();
        SerializeHelper::WriteJson(path, root, true);
        RestartWithoutQuitting();
    }
    /// After a sign-in that paid `paid` in all, and the first gift: neither comes again.
    void ExpectNothingGivenAgain(int paid) {
        EXPECT_FALSE(CanSign());
        EXPECT_EQ(player().signInCount, paid);
        EXPECT_EQ(Held(RawMaterial::QingRock), 0) << "the first gift came again";
    }
    /// What the next start finds: either the day is signed and paid, or neither.
    void ExpectSignedAndPaidOrNeither(int paidBefore) {
        // With 4 paid before, a day still open must show 4 and reach 5 on signing; a day already
        // signed must show 5.
        const bool signable = CanSign();
        EXPECT_EQ(player().signInCount - paidBefore, signable ? 0 : 1) << (signable ? "lost" : "paid twice");
        if (!signable) return;
        Sign();
        EXPECT_EQ(player().signInCount, paidBefore + 1);
    }
};

TEST_F(RewardFactsTest, AKillAtAnyStepOfEitherFileNeitherPaysTwiceNorLoses) {
    for (const int file : {0, 1}) {
        for (const Files::WriteStep step : {Step::Open, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
            SCOPED_TRACE(testing::Message() << "file " << file << ", step " << int(step));
            Restart(86'400);
            ASSERT_TRUE(CanSign());
            const int paid = player().signInCount;
            DieAt(file, step);
            Sign();
            Files::SetWriteFault(nullptr);
            RestartWithoutQuitting();
            ExpectSignedAndPaidOrNeither(paid);
        }
    }
}

TEST_F(RewardFactsTest, DamagedPreferencesGiveNothingAgain) {
    Sign();
    const int paid = player().signInCount;
    const std::string preferences = Application::persistentDataPath() + "/preferences.txt";
    game().Quit();
    // Damaged after the quit, so that the next start reads the rubbish; the save itself is left as
    // it was.
    Files::WriteSafely(preferences, "rubbish");
    RestartWithoutQuitting();
    ExpectNothingGivenAgain(paid);
}

TEST_F(RewardFactsTest, ASaveThatNeverKeptWhatWasGivenLearnsItFromThePreferences) {
    Sign();
    const int paid = player().signInCount;
    const Json saved = Saved();
    Json::Object before;
    for (const Json::Member& member : saved.AsObject())
        if (member.name != "givenData") before.push_back(member);
    RestartWithSave(Json(before));
    ExpectNothingGivenAgain(paid);
}

TEST_F(RewardFactsTest, ASaveWhoseCopyCannotBeReadLearnsItFromThePreferences) {
    Sign();
    const int paid = player().signInCount;
    // One field at a time becomes an empty array while the rest of givenData stays readable, so a
    // single bad field must not bring a reward back.
    for (const char* member : {"signInIndex", "signInDay", "firstGift"}) {
        SCOPED_TRACE(member);
        const Json saved = Saved();
        Json::Object damaged;
        for (const Json::Member& record : saved.AsObject()) {
            if (record.name != "givenData") {
                damaged.push_back(record);
                continue;
            }
            Json::Object given;
            for (const Json::Member& field : record.value.AsObject())
                given.push_back(field.name == member ? Json::Member{field.name, Json(Json::Array{})} : field);
            damaged.push_back({record.name, Json(given)});
        }
        RestartWithSave(Json(damaged));
        ExpectNothingGivenAgain(paid);
    }
}

TEST_F(RewardFactsTest, PreferencesThatWouldFitWaitForTheSaveThatDidNot) {
    const int paid = player().signInCount;
    // The save fails but the write after it would succeed. Were the preferences written all the
    // same, the next start would find the day signed and the pay missing.
    FillTheDiskFor(0);
    Sign();
    RestartWithoutQuitting();
    ExpectSignedAndPaidOrNeither(paid);
}

TEST_F(RewardFactsTest, OnAFullDiskThePlayerIsToldAndTheNextSaveCatchesUp) {
    const int paid = player().signInCount;
    FillTheDisk();
    Open(UIID::SignInPanel);
    game().Tap("SignInPanel/AcceptBtn");
    ExpectMessage("无法存档：磁盘已满。游戏照常进行，稍后会再次尝试存档。");
    EXPECT_TRUE(Told());
    Pass(5);
    // Forty looks, each followed by Pass(5), span 200 in which the disk stays full; the message
    // must not come back.
    for (int tries = 0; tries < 40; ++tries, Pass(5)) ASSERT_FALSE(Told()) << "told again";

    Files::SetWriteFault(nullptr);
    Pass(30);
    // There is no quit here, so the save must have been written during Pass(30) and not on the way
    // out.
    RestartWithoutQuitting();
    EXPECT_FALSE(CanSign());
    EXPECT_EQ(player().signInCount, paid + 1);
}

TEST_F(RewardFactsTest, ADiskThatFillsAgainAfterASaveIsToldAgain) {
    FillTheDisk();
    Sign();
    ASSERT_TRUE(Told());
    Files::SetWriteFault(nullptr);
    Pass(30);
    ASSERT_FALSE(Told());

    FillTheDisk();
    Give(RawMaterial::QingRock, 1);
    // Gives the next save something to write, so that it meets the full disk.
    player().SetDataDirty();
    bool told = false;
    for (int tries = 0; tries < 40 && !told; ++tries, Pass(5)) told = Told();
    EXPECT_TRUE(told) << "a save went through since the player was told, and now nothing is saved again";
}

TEST_F(RewardFactsTest, SavesThatMustBeWrittenAtOnceFailOnAFullDiskAsTheOthersDo) {
    const int paid = player().signInCount;
    FillTheDisk();
    Sign();
    game().Background(5); // Losing the focus writes the save whether or not it changed.
    game().Quit();
    EXPECT_TRUE(Told());
    Files::SetWriteFault(nullptr);
    RestartWithoutQuitting();
    ExpectSignedAndPaidOrNeither(paid);
}

} // namespace
} // namespace Moxhaven::Game
