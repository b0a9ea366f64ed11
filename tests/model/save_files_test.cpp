/*
 * Exercises SaveFiles on a temporary folder: a title maps to one .dat file that holds one value,
 * and a load reports a status beside the value. Damaged content is moved aside so that the title
 * is free again, while a file that cannot be opened is left in place. A write that fails leaves
 * the earlier file readable. LogCapture checks that each of these failures gives a single log
 * line.
 */
#include "model/save_files.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/log.hpp"
#include "engine/value_file.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test_support::TempDir;
namespace fs = std::filesystem;

namespace {

struct Files {
    // Declared before files, whose Storage takes the path of this folder.
    TempDir tmp;
    SaveFiles files{Storage(tmp.path())};
    void put(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before the test loads it; binary mode keeps them unchanged.
        std::ofstream(tmp.path() / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> damaged(const std::string& prefix) const {
        std::vector<std::string> out;
        // With position 0, rfind can match only at the start of the name, which makes it a prefix
        // test.
        for (const auto& n : files.storage().list())
            if (n.rfind(prefix + ".damaged-", 0) == 0) out.push_back(n);
        return out;
    }
};

}  // namespace

TEST(SaveFiles, StoresOneValuePerTitle) {
    Files f;
    Variant v = Dictionary{{"language", "chi"}};
    EXPECT_FALSE(f.files.exists("Language"));
    ASSERT_TRUE(f.files.game_save("Language", v));
    EXPECT_TRUE(f.files.exists("Language"));
    EXPECT_EQ(f.files.path_of("Language"), f.tmp.path() / "Language.dat");
    auto loaded = f.files.game_load("Language");
    EXPECT_EQ(loaded.status, SaveFiles::Status::Ok);
    EXPECT_EQ(loaded.value, v);
}

TEST(SaveFiles, MissingFileSaysFailedToLoad) {
    Files f;
    LogCapture log;
    auto loaded = f.files.game_load("wdata");
    EXPECT_EQ(loaded.status, SaveFiles::Status::Missing);
    EXPECT_TRUE(loaded.value.is_null());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, (f.tmp.path() / "wdata.dat").string() + " failed to load");
}

TEST(SaveFiles, DamagedFileIsReportedOnceAndKeptAside) {
    // In turn: an empty file, a missing header, a value that breaks off, an unsupported version,
    // and a raw NUL inside a string. The last one needs its length, 14 bytes of header line plus
    // 3, because a plain C string would end at the NUL.
    const std::string cases[] = {"", "garbage", "rudoz-value 1\n{\"main\": {", "rudoz-value 7\n{}\n",
                                 std::string("rudoz-value 1\n\"\0\"", 17)};
    for (const auto& bytes : cases) {
        // Each case gets a new folder, because exactly one kept file is expected in it.
        Files f;
        f.put("wdata.dat", bytes);
        LogCapture log;
        auto loaded = f.files.game_load("wdata");
        EXPECT_EQ(loaded.status, SaveFiles::Status::Damaged);
        EXPECT_TRUE(loaded.value.is_null());
        ASSERT_EQ(log.lines().size(), 1u) << bytes;
        EXPECT_NE(log.lines()[0].text.find("is damaged"), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(loaded.kept_as), std::string::npos);
        EXPECT_FALSE(f.files.exists("wdata"));
        ASSERT_EQ(f.damaged("wdata.dat"), std::vector<std::string>{loaded.kept_as});
        EXPECT_EQ(f.files.storage().read(loaded.kept_as).bytes, bytes);  // kept byte for byte
    }
}

TEST(SaveFiles, WhatIsNoFileOfTheGameIsKeptAsideWithoutBlocking) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        Files f;
        c.make(f.tmp.path() / "wdata.dat");
        LogCapture log;
        auto loaded = f.files.game_load("wdata");  // a FIFO would block an ordinary open
        EXPECT_EQ(loaded.status, SaveFiles::Status::Damaged) << c.what;
        EXPECT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_FALSE(loaded.kept_as.empty()) << c.what;
        EXPECT_FALSE(fs::exists(f.tmp.path() / "wdata.dat")) << c.what;
    }
}

TEST(SaveFiles, AFileTheGameMayNotOpenIsReportedAndLeftWhereItIs) {
    TempDir tmp;
    // Opening wdata.dat below a regular file fails with "Not a directory" whatever rights the user
    // running the test has.
    std::ofstream(tmp.path() / "rudoz") << "a file where the data folder should be";
    SaveFiles files{Storage(tmp.path() / "rudoz")};
    LogCapture log;
    auto loaded = files.game_load("wdata");
    EXPECT_EQ(loaded.status, SaveFiles::Status::Unreadable);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("cannot be opened: Not a directory; it is left where it is"), std::string::npos)
        << log.lines()[0].text;
    EXPECT_TRUE(fs::is_regular_file(tmp.path() / "rudoz"));
    EXPECT_TRUE(loaded.kept_as.empty());
}

TEST(SaveFiles, FailedWriteKeepsTheOldFile) {
    Files f;
    ASSERT_TRUE(f.files.game_save("wdata", 1));
    // The starting array plus VALUE_FILE_MAX_DEPTH wrappers is one level more than the limit, so
    // the writer refuses the value.
    Variant too_deep = Array{};
    for (int i = 0; i < VALUE_FILE_MAX_DEPTH; ++i) too_deep = Variant::array({too_deep});
    LogCapture log;
    EXPECT_FALSE(f.files.game_save("wdata", too_deep));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("cannot write " + (f.tmp.path() / "wdata.dat").string() + ": nesting deeper"));
    EXPECT_EQ(f.files.game_load("wdata").value, Variant(1));
}
