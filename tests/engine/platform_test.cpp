/*
 * Checks the platform layer against the real system: address filtering in open_url, the reported
 * system name, folder listing, and the child process that open_url starts. The URL opener, the
 * name override and PATH are process-wide, so the tests that change them put them back before they
 * end. Files are made under the system's temporary folder and removed afterwards.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <fstream>

#include "engine/log.hpp"
#include "engine/platform.hpp"

using namespace rudoz;

TEST(Platform, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    platform::set_url_opener([&](const std::string& u) { opened.push_back(u); return true; });
    LogCapture cap;
    EXPECT_TRUE(platform::open_url("https://example.org/page?a=1"));
    EXPECT_FALSE(platform::open_url("file:///etc/passwd"));
    // An https prefix is not enough: the space and semicolon get this one refused.
    EXPECT_FALSE(platform::open_url("https://x.org/; rm -rf ~"));
    EXPECT_FALSE(platform::open_url("javascript:alert(1)"));
    EXPECT_FALSE(platform::open_url("--help"));
    // The opener captures a local vector by reference, so it must be gone before the test returns.
    platform::set_url_opener(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/page?a=1"});
    EXPECT_EQ(cap.count("Refusing"), 4u);
}

TEST(Platform, OsNameCanBeInjectedForMobileAndWebBranches) {
    EXPECT_EQ(platform::os_name(), "Linux");
    platform::set_os_name_override("Android");
    EXPECT_TRUE(platform::is_mobile());
    platform::set_os_name_override("Web");
    EXPECT_FALSE(platform::is_mobile());
    platform::set_os_name_override("");
    EXPECT_EQ(platform::os_name(), "Linux");
}

TEST(Platform, ExecutableFolderAndListing) {
    EXPECT_FALSE(platform::executable_path().empty());
    auto dir = std::filesystem::temp_directory_path() / "rudoz_list_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "b.pck") << "x";
    std::ofstream(dir / "a.txt") << "x";
    // b.pck is created first but expected last, so the listing must come back sorted by name.
    EXPECT_EQ(platform::list_dir(dir.string()), (std::vector<std::string>{"a.txt", "b.pck"}));
    EXPECT_TRUE(platform::list_dir((dir / "missing").string()).empty());
    std::filesystem::remove_all(dir);
}

TEST(Platform, TheBrowserLauncherIsReapedWhenItExits) {
    // A stand-in launcher on PATH that exits at once.
    const auto bin = std::filesystem::temp_directory_path() / ("rudoz_launcher_" + std::to_string(::getpid()));
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", bin.c_str(), 1);
    EXPECT_TRUE(platform::open_url("https://example.org/"));
    ::setenv("PATH", old_path.c_str(), 1);
    // Looks at the children without reaping any: a zombie or a running
    // launcher stays visible; none left means it was reaped.
    bool reaped = false;
    // Waits at most about 5 s (500 tries of 10 ms).
    for (int i = 0; i < 500 && !reaped; ++i) {
        siginfo_t info{};
        // With WNOHANG, waitid returns 0 while a child still runs; ECHILD means that no child is
        // left at all.
        if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 && errno == ECHILD) reaped = true;
        else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(reaped);
    std::filesystem::remove_all(bin);
}
