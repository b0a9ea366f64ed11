/*
 * Tests Storage against real temporary folders: where the data folder is, atomic writes, refused
 * names, damaged files and leftovers of killed writes. A write goes to a temporary file that is
 * then renamed over the target, so the old content stays whole until the new content is complete.
 * Failures are forced through a write hook that can stop at a given step, through folders that
 * cannot be written, and in the last test by killing a child process. The hook and the clock are
 * static and shared by all Storage objects, so a test that sets one must put it back.
 */
#include "engine/storage.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "engine/log.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Reads the bytes straight from disk, so a check does not lean on the Storage code under test. A
// file that cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Clears the hook on scope exit, including when a failed ASSERT returns early from the test;
// otherwise it would stay in place for later tests and refer to locals that no longer exist.
struct HookGuard {
    explicit HookGuard(Storage::WriteHook h) { Storage::set_write_hook(std::move(h)); }
    ~HookGuard() { Storage::set_write_hook(nullptr); }
};

}  // namespace

TEST(StorageDataDir, FollowsXdgRules) {
    struct Case { const char* xdg; const char* home; std::string want; };
    const Case cases[] = {
        {"/x/data", "/home/r", "/x/data/rudoz"},
        {"", "/home/r", "/home/r/.local/share/rudoz"},       // empty counts as unset
        {nullptr, "/home/r", "/home/r/.local/share/rudoz"},
        {"relative/dir", "/home/r", "/home/r/.local/share/rudoz"},  // relative paths are invalid
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        std::map<std::string, const char*> env{{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}};
        LogCapture log;
        // The lookup is passed in, so the real environment is left alone. A name that is not in
        // the map yields a null pointer, which stands for an unset variable.
        fs::path got = Storage::user_data_dir([&](const char* n) { return env[n]; });
        EXPECT_EQ(got.string(), c.want) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Storage, WritesReadsListsAndReplaces) {
    TempDir tmp;
    Storage s(tmp.path() / "data");  // created on the first write
    EXPECT_FALSE(s.exists("config.dat"));
    EXPECT_EQ(s.read("config.dat").status, Storage::ReadStatus::Missing);
    ASSERT_TRUE(s.write_atomic("config.dat", "first"));
    // The explicit length of 15 keeps the NUL and the text after it: 6 + 1 + 8 bytes.
    ASSERT_TRUE(s.write_atomic("config.dat", std::string("second\0with nul", 15)));
    ASSERT_TRUE(s.write_atomic("wdata.dat", ""));
    auto r = s.read("config.dat");
    EXPECT_EQ(r.status, Storage::ReadStatus::Ok);
    EXPECT_EQ(r.bytes, std::string("second\0with nul", 15));
    // An empty file is a valid result and must not be taken for a missing one.
    EXPECT_EQ(s.read("wdata.dat").status, Storage::ReadStatus::Ok);
    EXPECT_EQ(s.list(), (std::vector<std::string>{"config.dat", "wdata.dat"}));  // no temporary files
}

TEST(Storage, RefusesNamesThatLeaveTheFolder) {
    TempDir tmp;
    Storage s(tmp.path());
    LogCapture log;
    for (const char* bad : {"", ".", "..", "../escape.dat", "sub/file.dat", "/etc/passwd"}) {
        EXPECT_FALSE(s.write_atomic(bad, "x")) << bad;
        // A refused name reads as Failed rather than Missing, so a caller cannot mistake it for a
        // file that has not been saved yet.
        EXPECT_EQ(s.read(bad).status, Storage::ReadStatus::Failed) << bad;
    }
    EXPECT_FALSE(fs::exists(tmp.path().parent_path() / "escape.dat"));
}

TEST(Storage, WriteInterruptedBeforeRenameLeavesOldFileWhole) {
    TempDir tmp;
    Storage s(tmp.path());
    ASSERT_TRUE(s.write_atomic("wdata.dat", "the old save"));
    for (auto stop_at : {Storage::WriteStep::TempWritten, Storage::WriteStep::BeforeRename}) {
        // Returning false abandons the write at that step, as a crash would. One round stops after
        // the temporary file is written and the other just before the rename; the target is
        // untouched in both.
        HookGuard hook([&](Storage::WriteStep step) { return step != stop_at; });
        LogCapture log;
        EXPECT_FALSE(s.write_atomic("wdata.dat", "a new save that never lands"));
        EXPECT_TRUE(log.contains((tmp.path() / "wdata.dat").string()));
        EXPECT_EQ(slurp(tmp.path() / "wdata.dat"), "the old save");
    }
    // The crash left temporary files behind; they are not game files and do not
    // stop the next write.
    EXPECT_EQ(s.list(), (std::vector<std::string>{"wdata.dat"}));
    // The guards went out of scope with the loop, so this write runs without a hook.
    ASSERT_TRUE(s.write_atomic("wdata.dat", "written after the crash"));
    EXPECT_EQ(s.read("wdata.dat").bytes, "written after the crash");
}

TEST(Storage, WriteIntoUnwritableFolderFailsCleanly) {
    TempDir tmp;
    {
        // A regular file in the middle of the path stops the folder from being created, and does
        // so for the superuser too.
        std::ofstream(tmp.path() / "not_a_folder") << "a file where the folder should be";
        Storage s(tmp.path() / "not_a_folder" / "rudoz");
        LogCapture log;
        EXPECT_FALSE(s.write_atomic("wdata.dat", "x"));
        EXPECT_EQ(log.count("cannot write " + (tmp.path() / "not_a_folder" / "rudoz" / "wdata.dat").string()), 1u);
    }
    {
        // The target name is taken by a folder: the rename fails, nothing is left behind.
        fs::create_directories(tmp.path() / "d" / "wdata.dat");
        Storage s(tmp.path() / "d");
        LogCapture log;
        EXPECT_FALSE(s.write_atomic("wdata.dat", "x"));
        EXPECT_TRUE(log.contains("cannot write"));
        EXPECT_TRUE(fs::is_directory(tmp.path() / "d" / "wdata.dat"));
        // The one entry is the folder that took the name, which shows that the temporary file was
        // removed after the failed rename.
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path() / "d"), fs::directory_iterator()), 1);
    }
    if (::geteuid() != 0) {  // permissions do not stop the superuser
        fs::create_directories(tmp.path() / "ro");
        Storage s(tmp.path() / "ro");
        ASSERT_TRUE(s.write_atomic("config.dat", "kept"));
        // Without write permission no temporary file can be created or renamed here, while read
        // and execute still let the existing file be read back below.
        fs::permissions(tmp.path() / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        LogCapture log;
        EXPECT_FALSE(s.write_atomic("config.dat", "lost"));
        EXPECT_EQ(s.read("config.dat").bytes, "kept");
        // Deleting the file inside needs write permission on its folder, so this has to be given
        // back before the folder can be cleaned up.
        fs::permissions(tmp.path() / "ro", fs::perms::owner_all);
    }
}

TEST(Storage, UnreadableFileIsFailedNotMissing) {
    TempDir tmp;
    fs::create_directories(tmp.path() / "wdata.dat");  // exists, but is no file
    Storage s(tmp.path());
    LogCapture log;
    // The path exists, so reporting Missing would suggest there is no save and invite the caller
    // to start a new one over it.
    auto r = s.read("wdata.dat");
    EXPECT_EQ(r.status, Storage::ReadStatus::Failed);
    EXPECT_EQ(r.error, "is not a readable file");
    EXPECT_TRUE(log.lines().empty());  // the caller reports it
}

TEST(Storage, DamagedFileIsMovedAsideNeverOverwritten) {
    TempDir tmp;
    Storage s(tmp.path());
    // A fixed clock puts both moves in the same second, so the second one meets a name that is
    // taken and has to add "-2".
    Storage::set_clock([] { return std::time_t(1772719629); });  // 2026-03-05 14:07:09 UTC
    ASSERT_TRUE(s.write_atomic("wdata.dat", "first damage"));
    auto a = s.move_aside_damaged("wdata.dat");
    ASSERT_TRUE(s.write_atomic("wdata.dat", "second damage"));
    auto b = s.move_aside_damaged("wdata.dat");
    // Restored before the ASSERT, which would otherwise leave the test with the fixed clock still
    // set.
    Storage::set_clock(nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, "wdata.dat.damaged-20260305T140709Z");
    EXPECT_EQ(*b, "wdata.dat.damaged-20260305T140709Z-2");
    EXPECT_FALSE(s.exists("wdata.dat"));
    EXPECT_EQ(s.read(*a).bytes, "first damage");
    EXPECT_EQ(s.read(*b).bytes, "second damage");
    LogCapture log;
    // With no file to move the result is empty, and the failure is logged once with the file's
    // name.
    EXPECT_FALSE(s.move_aside_damaged("missing.dat"));
    EXPECT_EQ(log.count("missing.dat"), 1u);
}

TEST(Storage, TemporariesOfKilledWritesAreClearedAndNeverBlockAWrite) {
    TempDir tmp;
    Storage s(tmp.path());
    // The number of the temporary file this write uses.
    const std::string prefix = ".wdata.dat.tmp-" + std::to_string(::getpid()) + "-";
    unsigned used = 0;
    {
        // Looks into the folder while the write is in progress, when its temporary file exists,
        // and takes the number after the prefix. Returning true lets the write go on.
        HookGuard hook([&](Storage::WriteStep) {
            for (const auto& e : fs::directory_iterator(tmp.path()))
                if (e.path().filename().string().rfind(prefix, 0) == 0)
                    used = unsigned(std::stoul(e.path().filename().string().substr(prefix.size())));
            return true;
        });
        ASSERT_TRUE(s.write_atomic("wdata.dat", "one"));
    }
    // What an earlier game with the same process id left when it was killed:
    // the next temporary names are taken.
    const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Occupies the five numbers that follow the one just used, so the next write has to step past
    // them all to find a free name.
    for (unsigned i = used + 1; i <= used + 5; ++i) {
        const fs::path left = tmp.path() / (prefix + std::to_string(i));
        std::ofstream(left) << "half";
        // Age is what marks a temporary as abandoned. This must follow the write above, which
        // would set the time back to now.
        fs::last_write_time(left, old_time);
    }
    const fs::path fresh = tmp.path() / ".settings.dat.tmp-1-0";
    std::ofstream(fresh) << "another game writing now";
    EXPECT_TRUE(s.write_atomic("wdata.dat", "two"));  // skips the taken names
    EXPECT_EQ(slurp(tmp.path() / "wdata.dat"), "two");
    LogCapture log;
    // The five files dated an hour ago go; the fresh one stays, because another process may still
    // be writing it.
    EXPECT_EQ(s.remove_stale_temporaries(), 5u);
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(s.list(), std::vector<std::string>{"wdata.dat"});
    EXPECT_EQ(log.count("removed 5 unfinished temporary files"), 1u);
}

// A game killed in the middle of saving, at whatever point the kill lands,
// leaves a save that reads whole: the one before or the one being written.
TEST(Storage, AGameKilledWhileSavingLeavesTheSaveWhole) {
    TempDir tmp;
    // The content follows entirely from n, so a reader can rebuild what should be there. The
    // padding to 256 KiB makes a write long enough for a kill to land inside it.
    const auto version = [](int n) {
        std::string bytes = "save " + std::to_string(n) + "\n";
        bytes.resize(256 * 1024, char('a' + n % 26));
        return bytes;
    };
    // Takes the number after "save " and compares the bytes with that version built afresh. A cut
    // or mixed file fails, as its length or its padding letter would not match.
    const auto whole = [&](const std::string& bytes) {
        const int n = std::atoi(bytes.c_str() + 5);
        return bytes.rfind("save ", 0) == 0 && bytes == version(n);
    };
    ASSERT_TRUE(Storage(tmp.path()).write_atomic("wdata.dat", version(0)));
    for (int kill_round = 0; kill_round < 4; ++kill_round) {
        const std::string before = slurp(tmp.path() / "wdata.dat");
        // The child stays in its endless save loop until the kill, so it never reaches the checks
        // below or the clean-up of the folder.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves again and again until it is killed.
            Storage s(tmp.path());
            // Each round has its own range of numbers, round 2 starting at 200001, so the first
            // save of a round always differs from the content left by the one before.
            for (int n = 1;; ++n) s.write_atomic("wdata.dat", version(n + kill_round * 100000));
        }
        // Killed once it is saving (the file has changed at least once),
        // somewhere inside one of its writes.
        for (int i = 0; i < 2000 && slurp(tmp.path() / "wdata.dat") == before; ++i) ::usleep(2000);
        ::usleep(useconds_t(1000 * (kill_round * 3 + 1)));
        ::kill(child, SIGKILL);
        // The parent waits for the child to be gone before it reads, so no write can still be
        // running. The delays before the kill are 1, 4, 7 and 10 ms over the four rounds, to hit
        // different points of a write.
        int status = 0;
        ::waitpid(child, &status, 0);
        const Storage::ReadResult r = Storage(tmp.path()).read("wdata.dat");
        ASSERT_EQ(r.status, Storage::ReadStatus::Ok);
        EXPECT_TRUE(whole(r.bytes)) << "round " << kill_round << ": " << r.bytes.substr(0, 16);
    }
    // Killed writes may leave temporary files in the folder, but the listing does not show them.
    EXPECT_EQ(Storage(tmp.path()).list(), std::vector<std::string>{"wdata.dat"});
}
