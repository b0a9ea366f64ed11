#pragma once
// A fresh folder per test under $RUDOZ_TEST_TMP (set by ctest) or the system's
// temporary folder, removed again at the end of the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace rudoz::test_support {

class TempDir {
public:
    TempDir() : TempDir(default_base()) {}
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

    // A folder in memory (/dev/shm) where the system has one, for a test that
    // writes and syncs its files thousands of times: a sync there costs nothing.
    // Elsewhere the usual temporary folder.
    static TempDir in_memory() {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code ec;
        const bool usable = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK | X_OK) == 0;
        return TempDir(usable ? shm : default_base());
    }

private:
    explicit TempDir(const std::filesystem::path& base) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = info ? std::string(info->test_suite_name()) + "." + info->name() : "rudoz-test";
        path_ = base / (leaf + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    static std::filesystem::path default_base() {
        const char* root = std::getenv("RUDOZ_TEST_TMP");
        return root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    }
    std::filesystem::path path_;
};

}  // namespace rudoz::test_support
