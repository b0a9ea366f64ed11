#include <gtest/gtest.h>

#include <filesystem>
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
    EXPECT_FALSE(platform::open_url("https://x.org/; rm -rf ~"));
    EXPECT_FALSE(platform::open_url("javascript:alert(1)"));
    EXPECT_FALSE(platform::open_url("--help"));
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
    EXPECT_EQ(platform::list_dir(dir.string()), (std::vector<std::string>{"a.txt", "b.pck"}));
    EXPECT_TRUE(platform::list_dir((dir / "missing").string()).empty());
    std::filesystem::remove_all(dir);
}
