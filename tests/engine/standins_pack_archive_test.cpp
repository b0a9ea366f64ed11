/*
 * Checks the pack format from both sides: write_pack output must read back unchanged, and damaged
 * or hostile bytes must be refused with a message that names the cause. Broken packs are built by
 * hand with raw_pack, because write_pack would not produce most of them. Both functions return
 * something false on failure and fill the error string passed in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/standins/pack_archive.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test_support::TempDir;

namespace {
void write_all(const std::filesystem::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
// A pack with one entry whose header fields are written by hand.
std::string raw_pack(const std::string& path, uint8_t kind, uint64_t size, const std::string& data) {
    std::string out(PACK_MAGIC);
    // The length is given because the bytes after the first are NUL, and a plain C string would
    // end there. This is the entry count, 1, with its low byte first.
    out += std::string("\x01\0\0\0", 4);
    out.push_back(char(path.size() & 0xff));
    out.push_back(char(path.size() >> 8));
    out += path;
    out.push_back(char(kind));
    // Writes the size as eight bytes, lowest first: 1000 is 0x3E8 and becomes E8 03 followed by
    // six zero bytes. It need not match the length of data, which is how the cases below claim too
    // much.
    for (int i = 0; i < 8; ++i) out.push_back(char((size >> (8 * i)) & 0xff));
    return out + data;
}
}  // namespace

TEST(PackArchive, RoundTripsItsEntries) {
    TempDir dir;
    const auto file = (dir.path() / "x.pck").string();
    std::string error;
    std::vector<PackEntry> entries{{"scenes/dlc/scenes/main.json", "{}"}, {"dlc/pictures/a.svg", std::string(3, '\0')}};
    ASSERT_TRUE(write_pack(file, entries, error)) << error;
    auto back = read_pack(file, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].path, "scenes/dlc/scenes/main.json");
    EXPECT_EQ((*back)[1].data, std::string(3, '\0'));
}

TEST(PackArchive, PathsMustStayInsideThePack) {
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../b", "a/./b", "a//b", "a/", "c:/x", "a\\b", "a\nb"})
        EXPECT_FALSE(is_safe_pack_path(bad)) << bad;
    // Dots are refused as a whole path part, not inside a name, so "c..d" passes while "a/../b"
    // does not.
    for (const char* good : {"a", "scenes/dlc/main.json", "a.b/c..d"}) EXPECT_TRUE(is_safe_pack_path(good)) << good;
}

TEST(PackArchive, DamagedOrUnsafePacksAreRefusedWithAReason) {
    TempDir dir;
    const auto file = dir.path() / "bad.pck";
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // A case must fail for its own reason. The 2^40 entry also runs past the end of its two bytes,
    // yet has to be reported as too large, so the size limit is tested before the remaining
    // length.
    const Case cases[] = {
        {"PK\x03\x04 not ours", "bad header"},
        {std::string(PACK_MAGIC) + "\x01", "truncated header"},
        {raw_pack("../escape.json", 0, 2, "{}"), "unsafe path"},
        {raw_pack("link.json", 2, 0, ""), "not a plain file"},
        {raw_pack("big.ogg", 0, uint64_t(1) << 40, "xx"), "too large"},
        {raw_pack("short.ogg", 0, 1000, "xx"), "runs past the end"},
        {raw_pack("a.json", 0, 2, "{}") + "trailing", "after the last entry"},
        {std::string(PACK_MAGIC) + std::string("\xff\xff\xff\xff", 4), "too many entries"},
    };
    for (const Case& c : cases) {
        write_all(file, c.bytes);
        std::string error;
        EXPECT_FALSE(read_pack(file.string(), error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(read_pack((dir.path() / "absent.pck").string(), error));
    // write_pack accepts a repeated path; the reader is the one that refuses it.
    std::vector<PackEntry> twice{{"a.json", "{}"}, {"a.json", "{}"}};
    ASSERT_TRUE(write_pack(file.string(), twice, error));
    EXPECT_FALSE(read_pack(file.string(), error));
    EXPECT_NE(error.find("appears twice"), std::string::npos) << error;
    EXPECT_FALSE(write_pack(file.string(), {{"/abs", ""}}, error));
}
