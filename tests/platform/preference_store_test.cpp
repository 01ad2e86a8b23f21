/*
 * Tests that the preference store keeps whole commits through damaged files, full disks, missing
 * folders and a killed process. Changes gather in memory and reach the disk either at once through
 * Commit and Flush, or in two stages, with BeginCommit sending them and Settle reporting the
 * result and running the callbacks that waited. Most tests then open a second store on the same
 * path, because only that shows what the file holds. The last test kills a writing child process
 * again and again and checks each file that it leaves.
 */
#include "platform/preference_store.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "platform/temp_folder.h"
#include "support/full_disk.h"

namespace vorandel {
namespace {

using testing::ElementsAre;

class PreferenceStoreTest : public testing::Test {
protected:
    // The store closes before this returns, so the caller finds a finished file and no open
    // connection.
    void SaveCoins(int coins) {
        PreferenceStore store(path);
        store.SetInt("coins", coins);
        ASSERT_TRUE(store.Commit());
    }

    TempFolder folder;
    // The name would mean something else inside an address.
    std::string path = folder.PathOf("saved 100%?#.db");
};

TEST_F(PreferenceStoreTest, KeepsCommittedStepsAndDropsAnUnfinishedOne) {
    // The length is given because the zero byte would end the literal early: 6 bytes for the
    // accented word in UTF-8, 1 for the zero and 30 for the rest make 37.
    const std::string awkward("ação\0'); DROP TABLE preferences; --", 37);
    {
        PreferenceStore store(path);
        store.SetInt("whole", -2'000'000'000);
        store.SetFloat("decimal", 0.1f);
        store.SetFloat("round", 3);
        store.SetString(awkward, awkward);
        store.SetString("digits", "007");
        store.SetInt("deleted", 1);
        store.Commit();
        store.DeleteKey("deleted");
        store.Commit();
        // Never committed, so closing the store must drop it and the earlier value must come back.
        store.SetInt("whole", 5);
    }
    const PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("whole"), -2'000'000'000);
    EXPECT_EQ(store.GetFloat("decimal"), 0.1f);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("digits"), "007");
    // Values keep their type. Text made of digits isn't read as a number, and a float that happens
    // to be whole isn't read as an int, so both give the default.
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_EQ(store.GetInt("round", -1), -1);
    EXPECT_THAT(store.KeysStartingWith("d"), ElementsAre("decimal", "digits"));
    EXPECT_FALSE(store.setAsideAs());
}

TEST_F(PreferenceStoreTest, SetsEachDamagedFileAsideUntouchedAndStartsEmpty) {
    SaveCoins(7);
    std::string brokenPage = *ReadFile(path);
    // Spoils 64 bytes from offset 4096 and leaves the start of the file intact, so the damage
    // doesn't show in the header. The other damaged content isn't a database at all.
    brokenPage.replace(4096, 64, 64, '\xff');

    std::map<std::string, std::string> kept;
    for (const std::string& damaged : {std::string(300, 'x'), brokenPage}) {
        // The temporary stream closes at the end of this statement, before the store opens the
        // file.
        std::ofstream(path, std::ios::binary) << damaged;
        PreferenceStore store(path);
        ASSERT_TRUE(store.setAsideAs());
        kept[*store.setAsideAs()] = damaged;
        EXPECT_FALSE(store.HasKey("coins"));
        store.SetInt("coins", 9);
        EXPECT_TRUE(store.Commit());
    }
    // Two names mean that the second file set aside didn't overwrite the first.
    EXPECT_EQ(kept.size(), 2u);
    for (const auto& [name, content] : kept) EXPECT_EQ(ReadFile(name), content);
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 9);
}

TEST_F(PreferenceStoreTest, ReportsAFullDiskOnceAndWritesEverythingWhenItCan) {
    SaveCoins(7);
    PreferenceStore store(path);
    int reports = 0;
    store.onWriteFailed.Connect([&](const std::string&) { ++reports; });
    bool saved = false;
    {
        const FullDisk full;
        store.DeleteKey("coins");
        for (int step = 1; step <= 200; ++step) {
            store.SetInt("step", step);
            // Collects with |= so that even one claimed success among the 200 shows.
            saved |= store.Commit();
        }
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(reports, 1);

    // While writes fail the store doesn't try the disk at each commit, but this many commits
    // include a try. Everything still pending is written then, including the deletion made before
    // the first failure.
    for (int step = 0; step < PreferenceStore::kCommitsPerRetry; ++step) saved = store.Commit();
    EXPECT_TRUE(saved);
    const PreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt("step"), 200);
    EXPECT_FALSE(reopened.HasKey("coins"));
}

TEST_F(PreferenceStoreTest, StartsFromTheSavedGameOnADiskThatIsAlreadyFull) {
    SaveCoins(7);
    // An optional, so that the disk can be freed while the store stays open.
    std::optional<FullDisk> full(std::in_place);
    PreferenceStore store(path);
    // Reading has to work although writing can't: 7 comes from the file, and 8 waits in memory.
    store.SetInt("coins", store.GetInt("coins") + 1);
    const bool savedWhileFull = store.Commit();
    full.reset();

    EXPECT_FALSE(savedWhileFull);
    // Flush tries the disk right away and doesn't wait for the next retry.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 8);
}

TEST_F(PreferenceStoreTest, WaitsForAFolderThatCannotBeWrittenYet) {
    const std::string later = folder.PathOf("later/saved.db");
    PreferenceStore store(later);
    store.SetInt("coins", 7);
    EXPECT_FALSE(store.Commit());
    mkdir(folder.PathOf("later").c_str(), 0700);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(later).GetInt("coins"), 7);
}

// The game's way: the commit goes to the disk while the step's picture is painted.
TEST_F(PreferenceStoreTest, ACommitBegunLandsBeforeThePictureAndWhatWaitedRunsWhenItIsSettled) {
    PreferenceStore store(path);
    std::vector<std::string> sent;
    store.SetInt("coins", 7);
    store.WhenSaved([&] { sent.push_back("win"); });
    store.BeginCommit();
    // Nothing has changed since the commit began, so this callback waits for that commit and not
    // for another.
    store.WhenSaved([&] { sent.push_back("while on its way"); });
    // Comes too late for the commit under way, which must still write 7.
    store.SetInt("coins", 8);
    store.AwaitDisk();
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 7);
    // The data is on the disk, but callbacks wait for Settle, so they run at a moment the caller
    // chooses.
    EXPECT_TRUE(sent.empty());

    EXPECT_TRUE(store.Settle());
    EXPECT_THAT(sent, ElementsAre("win", "while on its way"));
    store.WhenSaved([&] { sent.push_back("after the change"); });
    store.BeginCommit();
    EXPECT_EQ(sent.size(), 2u);
    // A new BeginCommit first settles the one before it, which runs the callback that waited for
    // the 8.
    store.BeginCommit();
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 8);
}

TEST_F(PreferenceStoreTest, ACommitBegunOnAFullDiskKeepsItsChangesAndWhatWaitedForThem) {
    SaveCoins(7);
    PreferenceStore store(path);
    std::vector<std::string> reports;
    store.onWriteFailed.Connect([&](const std::string& reason) { reports.push_back(reason); });
    bool sent = false;
    {
        const FullDisk full;
        store.SetInt("coins", 9);
        store.SetInt("new", 1);
        store.WhenSaved([&] { sent = true; });
        store.BeginCommit();
        // The failed changes go back to waiting, and so does the callback. The second failure
        // below adds no second report.
        EXPECT_FALSE(store.Settle());
        store.SetInt("step", 1);
        store.BeginCommit();
        store.Settle();
    }
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(sent);
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 7);

    // Ends early once a retry succeeds. The values from both failed commits must then be in the
    // file together.
    for (int step = 0; step < PreferenceStore::kCommitsPerRetry && !sent; ++step) {
        store.BeginCommit();
        store.Settle();
    }
    EXPECT_TRUE(sent);
    const PreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt("coins"), 9);
    EXPECT_EQ(reopened.GetInt("new"), 1);
    EXPECT_EQ(reopened.GetInt("step"), 1);
}

// Closing waits for the 7 that was already sent but doesn't commit the 8 that came after it.
TEST_F(PreferenceStoreTest, ACommitOnItsWayIsFinishedWhenTheStoreCloses) {
    {
        PreferenceStore store(path);
        store.SetInt("coins", 7);
        store.BeginCommit();
        store.SetInt("coins", 8);
    }
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 7);
}

// Several pages for each step, so that a kill can fall in the middle of one.
constexpr int kKeysPerStep = 8;
// 3000 equal letters and the step's number. The letter repeats every 26 steps, so the number is
// what tells step 1 from step 27. Eight such texts come to about 24'000 bytes for each step.
std::string StepText(int step) { return std::string(3000, static_cast<char>('a' + step % 26)) + std::to_string(step); }

// Tells `progress` each step once it is committed, committing as the game does.
[[noreturn]] void WriteUntilKilled(const std::string& path, int progress) {
    PreferenceStore store(path);
    // Goes on from the step that the previous, killed writer left in the file.
    for (int step = store.GetInt("step") + 1;; ++step) {
        store.SetInt("step", step);
        for (int key = 0; key < kKeysPerStep; ++key) store.SetString("text" + std::to_string(key), StepText(step));
        // Each step writes one of the two keys and deletes the other, so a torn commit could also
        // show as both or neither. Step 7 sets "odd" to 7 and deletes "even".
        store.SetInt(step % 2 ? "odd" : "even", step);
        store.DeleteKey(step % 2 ? "even" : "odd");
        store.BeginCommit();
        // The step is told only after Settle confirms it, so the pipe is never ahead of the disk.
        // _exit leaves without running the cleanup that the child inherited from the test program.
        if (!store.Settle() || write(progress, &step, sizeof step) != sizeof step) _exit(1);
    }
}

TEST_F(PreferenceStoreTest, KillingTheWriterNeverTearsOrLosesAStep) {
    constexpr int kKills = 200;
    constexpr int kLongestLifeMicroseconds = 10'000;
    // A fixed seed, though the exact moment of each kill still varies with the machine.
    Random random(1);
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(path, progress[1]);
        // Without this the pipe would keep a writer after the child's death, and draining it below
        // would never reach its end.
        close(progress[1]);

        int committed = 0;
        const auto readProgress = [&] { return read(progress[0], &committed, sizeof committed) == sizeof committed; };
        // Waits for the first committed step, so the kill can't come before the writer has done
        // anything.
        const bool writing = readProgress();
        usleep(random.Range(0, kLongestLifeMicroseconds));
        kill(writer, SIGKILL);
        int status = 0;
        // The child must be gone before the file is opened again. What it told before dying is
        // still in the pipe and is read next, so that committed ends as the last step told.
        waitpid(writer, &status, 0);
        while (readProgress()) continue;
        close(progress[0]);
        // An exit by itself would mean that a commit or the pipe failed, so the writer must have
        // died by the signal.
        ASSERT_TRUE(writing && WIFSIGNALED(status));

        const PreferenceStore store(path);
        ASSERT_FALSE(store.setAsideAs());
        const int step = store.GetInt("step");
        // The kill can fall between a commit and its report: with 41 told, the file may hold 41 or
        // already 42. Less would be a lost step.
        ASSERT_THAT(step, testing::AnyOf(committed, committed + 1));
        for (int key = 0; key < kKeysPerStep; ++key) {
            ASSERT_TRUE(store.GetString("text" + std::to_string(key)) == StepText(step)) << "torn at key " << key;
        }
        ASSERT_EQ(store.GetInt(step % 2 ? "odd" : "even"), step);
        ASSERT_FALSE(store.HasKey(step % 2 ? "even" : "odd"));
    }
}

}  // namespace
}  // namespace vorandel
