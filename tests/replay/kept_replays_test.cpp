// Where replays are kept: "last.sfr" and one file per high-score entry, named from the
// entry's rank and the letters and digits of its name, moving with the table.

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/process/file_size_signal.h"
#include "replay/random_state.h"
#include "replay/replay_file.h"
#include "replay/replay_places.h"
#include "replay/replay_recorder.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a missing file gives an empty string.
std::string Read_File(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_File(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// File names only, without their folder, so they compare directly with the expected sets.
std::set<std::string> Files_In(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// A finished game in the recorder, as the game leaves it when it ends.
void Record_A_Game(std::int32_t score)
{
    // One frame with one tick, then the game ends as lost with the given score; the last-game test
    // expects exactly 1 frame in the footer.
    ReplayHeaderTYPE header;
    header.game_version = "1.0.0";
    header.random_state = Take_Random_State();
    Recorder_New_Game(header);
    Recorder_Play_Begins(0);
    Recorder_Frame(1);
    Recorder_Tick(2000);
    Recorder_Game_Ends(score, 2, 0, ReplayEndEnum::lost);
}

class KeptReplays : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Static, so every test in the process gets a folder of its own and files never carry over
        // between tests.
        static int serial = 0;
        folder_ = Scratch_Path("kept_" + std::to_string(serial++));
        fs::create_directories(folder_);
        // Given the scores file's path; the replays folder is expected beside it, as the first
        // ranks test asserts.
        Enter_Replays_Folder(folder_ + "/scores.dat");
        replays_ = folder_ + "/replays";
    }
    void TearDown() override { Enter_Replays_Folder(""); }

    std::string folder_;
    fs::path replays_;
};

// Ten names, one for each rank from 1 to 10.
const std::vector<std::string> OLD_TABLE = {"ann", "ben", "cat", "dan", "eve", "fay", "gus", "hal", "ida", "jan"};

} // namespace

TEST(KeptReplayNames, OnlyTheNamesLettersAndDigitsMakeTheFileName)
{
    // Path separators, dots, control bytes and non-ASCII bytes are all dropped, a name left with
    // nothing becomes "anonymous", and 50 letters are cut to 32.
    const std::pair<std::string, std::string> cases[] = {
        {"bob", "bob"},
        {"Bob2", "Bob2"},
        {"../../etc/passwd", "etcpasswd"},
        {"a/b", "ab"},
        {"..", "anonymous"},
        {"", "anonymous"},
        {std::string("tab\there\x1b[31m\n"), "tabhere31m"},
        {"caf\xc3\xa9", "caf"},
        {std::string(50, 'x'), std::string(32, 'x')},
    };
    for (const auto& c : cases) EXPECT_EQ(File_Name_Part(c.first), c.second) << c.first;
    // The rank is written with two digits, 3 as "03".
    EXPECT_EQ(Kept_Replay_Name(3, "bob"), "03-bob.sfr");
    EXPECT_EQ(Kept_Replay_Name(10, "../x"), "10-x.sfr");
}

TEST_F(KeptReplays, ANewEntryIsKeptAtItsRankAndTheOthersMoveDownWithTheTable)
{
    ASSERT_TRUE(fs::is_directory(replays_));
    for (int rank = 1; rank <= 10; ++rank)
        Write_File(replays_ / Kept_Replay_Name(rank, OLD_TABLE[rank - 1]), OLD_TABLE[rank - 1]);
    // Neither file is a rank's replay for the table, and both are expected untouched afterwards.
    Write_File(replays_ / "notes.txt", "mine");
    Write_File(replays_ / "11-kim.sfr", "not a rank");

    Record_A_Game(730);
    std::vector<std::string> table = OLD_TABLE;
    // Bob enters at rank 3: cat through ida each move down one, and jan falls off the end.
    table.insert(table.begin() + 2, "bob");
    table.pop_back();
    Keep_Recorded_Replay(3, "bob", table);

    // 10-jan.sfr is gone, the files from cat onward sit one rank lower, 03-bob.sfr and last.sfr
    // are new, and the two other files are left.
    EXPECT_EQ(Files_In(replays_),
              (std::set<std::string>{"01-ann.sfr", "02-ben.sfr", "03-bob.sfr", "04-cat.sfr", "05-dan.sfr", "06-eve.sfr",
                                     "07-fay.sfr", "08-gus.sfr", "09-hal.sfr", "10-ida.sfr", "last.sfr", "notes.txt",
                                     "11-kim.sfr"}));
    // The contents move with the names: the file now at rank 4 still holds cat's text.
    EXPECT_EQ(Read_File(replays_ / "04-cat.sfr"), "cat");
    EXPECT_EQ(Read_File(replays_ / "10-ida.sfr"), "ida");
    for (const char* file : {"03-bob.sfr", "last.sfr"}) {
        ReplayTYPE kept;
        std::string problem;
        ASSERT_TRUE(Read_Replay_File((replays_ / file).string(), kept, problem)) << file << " " << problem;
        EXPECT_EQ(kept.header.name, "bob");
        EXPECT_EQ(kept.footer.score, 730);
    }
    std::vector<int> ranks;
    for (const KeptReplayTYPE& kept : Kept_Replays(replays_.string())) ranks.push_back(kept.rank);
    // The listing only takes ranks 1 to 10, so 11-kim.sfr is left out.
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "11-kim.sfr is no rank's";
}

TEST_F(KeptReplays, FilesWhoseRankHoldsAnotherNameGoAndAResetTableKeepsNone)
{
    Write_File(replays_ / "01-ann.sfr", "ann");
    // At rank 2 the table holds ben, so this file belongs to no entry and goes, while 02-ben.sfr
    // stays.
    Write_File(replays_ / "02-zed.sfr", "a name the table no longer has at 2");
    Write_File(replays_ / "02-ben.sfr", "ben");
    Record_A_Game(10);
    Keep_Recorded_Replay(10, "jan", OLD_TABLE);
    EXPECT_EQ(Files_In(replays_), (std::set<std::string>{"01-ann.sfr", "02-ben.sfr", "10-jan.sfr", "last.sfr"}));

    Forget_Kept_Replays();
    // Forgetting the kept replays removes every rank's file but keeps the last game.
    EXPECT_EQ(Files_In(replays_), (std::set<std::string>{"last.sfr"}));
}

TEST_F(KeptReplays, ANameNeverLeadsOutsideTheFolder)
{
    Record_A_Game(500);
    Keep_Recorded_Replay(1, "../../escape", {"../../escape"});
    EXPECT_EQ(Files_In(replays_), (std::set<std::string>{"01-escape.sfr", "last.sfr"}));
    // Nothing was written beside the scores file: the name's dots and slashes were stripped before
    // it became a path.
    EXPECT_EQ(Files_In(folder_), (std::set<std::string>{"replays"}));
}

TEST_F(KeptReplays, TheLastGameIsWrittenOnlyWhenItWasRecordedWhole)
{
    Record_A_Game(40);
    Save_Recorded_Replay();
    ReplayTYPE last;
    std::string problem;
    ASSERT_TRUE(Read_Replay_File((replays_ / "last.sfr").string(), last, problem)) << problem;
    EXPECT_EQ(last.header.name, "");
    EXPECT_EQ(last.footer.score, 40);
    EXPECT_EQ(last.footer.frames, 1u);

    // A game still going (the program ends in it only through End_Game_Recording) is not written.
    fs::remove(replays_ / "last.sfr");
    ReplayHeaderTYPE header;
    header.random_state = Take_Random_State();
    Recorder_New_Game(header);
    // The game has no end yet, so saving writes nothing.
    Save_Recorded_Replay();
    EXPECT_FALSE(fs::exists(replays_ / "last.sfr"));
    // Ends the half-recorded game so the recorder is not left in the middle of one.
    Recorder_Game_Ends(0, 1, 3, ReplayEndEnum::unfinished);
}

TEST_F(KeptReplays, AFolderThatCannotBeMadeIsSaidOnceAndNothingIsWritten)
{
    const std::string blocked = Scratch_Path("blocked");
    fs::create_directories(blocked);
    // A plain file where the folder should be, so the folder cannot be made.
    Write_File(fs::path(blocked) / "replays", "a file where the folder would go");
    ::testing::internal::CaptureStderr();
    Enter_Replays_Folder(blocked + "/scores.dat");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "stratofire: " + blocked + "/replays is not a folder: the replays will not be saved\n");
    // After that failure the folder is empty, and the later save and keep write nothing.
    EXPECT_EQ(Replays_Folder(), "");
    Record_A_Game(100);
    Save_Recorded_Replay();
    Keep_Recorded_Replay(1, "bob", {"bob"});
    EXPECT_EQ(Files_In(blocked), (std::set<std::string>{"replays"}));

    ::testing::internal::CaptureStderr();
    // Missing parent folders are not made: the message differs from the blocked case and the
    // folder stays empty.
    Enter_Replays_Folder(blocked + "/missing/deeper/scores.dat");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot make the folder"), std::string::npos);
    EXPECT_EQ(Replays_Folder(), "");
}

namespace {

// What a child process says on stderr while it runs `act`: the parent's files and
// privileges stay as they were, and a pipe takes the words (a file would be held to the
// child's limits too).
std::string Told_By_A_Child(const std::function<int()>& act)
{
    int words[2];
    // A missing pipe is returned as text that fails any expected message.
    if (pipe(words) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(words[0]);
        // Exit codes 10 to 12 mark a child that failed before acting, caught by the status check
        // in the parent.
        if (dup2(words[1], STDERR_FILENO) < 0) _exit(10);
        _exit(act());
    }
    // The parent must close its write end, or the read below would never see the end of input
    // after the child exits.
    close(words[1]);
    std::string told;
    char chunk[256];
    for (ssize_t got; (got = read(words[0], chunk, sizeof chunk)) > 0;) told.append(chunk, static_cast<std::size_t>(got));
    close(words[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that failed to set up, or crashed, fails the test here, apart from what it said.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with " << status;
    return told;
}

} // namespace

// Whatever keeps a replay from being written, the player is told in one line naming the
// file and why, as for the scores; the game plays on.
TEST_F(KeptReplays, AReplayThatCannotBeWrittenIsNamedWithTheReason)
{
    const std::string last = (replays_ / "last.sfr").string();
    Record_A_Game(40);
    {
        SCOPED_TRACE("a folder in place of last.sfr");
        // A folder with something in it, so saving cannot replace it with a file.
        fs::create_directories(replays_ / "last.sfr" / "inside");
        ::testing::internal::CaptureStderr();
        Save_Recorded_Replay();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "stratofire: cannot save the replay " + last + " (Is a directory)\n");
        fs::remove_all(replays_ / "last.sfr");
    }
    {
        SCOPED_TRACE("the disk fills up: last.sfr and the high score's replay");
        const std::string told = Told_By_A_Child([] {
            // With the file-size signal ignored, a write past the limit fails with "File too
            // large" instead of ending the child.
            Ignore_File_Size_Signal();  // as the game does at its start
            // 100 bytes in both the soft and the hard limit, which the child cannot raise again.
            const struct rlimit small = {100, 100};  // a replay's header alone is more
            if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 11;
            Keep_Recorded_Replay(1, "bob", {"bob"});
            return 0;
        });
        EXPECT_EQ(told, "stratofire: cannot save the replay " + last + " (File too large)\n"
                        "stratofire: cannot save the replay " + (replays_ / "01-bob.sfr").string() +
                            " (File too large)\n");
        // No partial file is left behind for either replay.
        EXPECT_EQ(Files_In(replays_), std::set<std::string>{});
    }
    {
        SCOPED_TRACE("a folder the player cannot write in (mode 0500)");
        const std::string folder = replays_.string();
        const std::string told = Told_By_A_Child([&folder] {
            // Root may write anywhere: the player is played by a user without privileges.
            const uid_t nobody = 65534;
            // Root can write whatever the mode bits say, so a root child hands the folder to uid
            // 65534 and drops to it first.
            if (getuid() == 0 && (chown(folder.c_str(), nobody, nobody) != 0 || setgid(nobody) != 0 ||
                                  setuid(nobody) != 0))
                return 11;
            // Owner may read and enter but not write, so no file can be made inside.
            if (chmod(folder.c_str(), 0500) != 0) return 12;
            Save_Recorded_Replay();
            return 0;
        });
        // Only the last game is saved here, so one line is expected.
        EXPECT_EQ(told, "stratofire: cannot save the replay " + last + " (Permission denied)\n");
        EXPECT_EQ(Files_In(replays_), std::set<std::string>{});
    }
}
