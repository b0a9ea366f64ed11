#pragma once
// A fresh folder per test under $RUDOZ_TEST_TMP (set by ctest) or the system's
// temporary folder, removed again at the end of the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace rudoz::test_support {

class TempDir {
public:
    TempDir() {
        const char* root = std::getenv("RUDOZ_TEST_TMP");
        std::filesystem::path base = root && *root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = info ? std::string(info->test_suite_name()) + "." + info->name() : "rudoz-test";
        path_ = base / (leaf + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace rudoz::test_support
