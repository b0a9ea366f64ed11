/*
 * Checks how pictures are found and measured, and how a click mask is made from an image's alpha.
 * The fixture writes a few tiny SVG and PNG files into a fresh directory and makes it the
 * library's asset root, so each lookup runs against real files. The mask test builds its image in
 * memory and needs no fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/texture.hpp"

using namespace rudoz;
namespace fs = std::filesystem;

namespace {

class TextureLibraryTest : public ::testing::Test {
protected:
    // The process id in the directory name keeps test processes that run side by side apart.
    // Within one process the name repeats, which works because TearDown removes the directory
    // before the next test creates it.
    void SetUp() override {
        const char* tmp = std::getenv("RUDOZ_TEST_TMP");
        root_ = fs::path(tmp ? tmp : "/tmp") / ("textures_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "ui");
        // The viewBox says 260 x 72 while width and height say 390 x 108; the size test expects
        // the viewBox to win.
        write("ui/frame.svg", "<!-- frame -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 260 72\" "
                              "width=\"390\" height=\"108\"><rect width=\"10\" height=\"10\"/></svg>");
        // With no viewBox here, 40 x 30 can come only from width and height.
        write("ui/sized.svg", "<svg width=\"40\" height=\"30\"></svg>");
        // A PNG header is enough for its size: signature, IHDR length and type, 33 x 17.
        const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                     0,    0,   0,   33,  0,    0,    0,    17,   8, 6, 0, 0, 0};
        // The length is passed explicitly because the bytes contain zeros; a constructor that
        // stops at the first zero would cut the header short.
        write("ui/icon.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
        // It shares its stem with frame.svg but measures 33 x 17, so picking the wrong file shows
        // up as a wrong size.
        write("ui/frame.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
        lib_.set_asset_root(root_.string());
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& rel, const std::string& content) { std::ofstream(root_ / rel) << content; }

    fs::path root_;
    TextureLibrary lib_;
};

}  // namespace

TEST_F(TextureLibraryTest, FindsPicturesByPathWithoutExtensionAndReadsTheirSize) {
    struct Case {
        const char* path;
        Vector2 size;
    };
    const Case cases[] = {{"ui/frame", {260, 72}}, {"ui/sized", {40, 30}}, {"ui/icon", {33, 17}}, {"ui/icon.png", {33, 17}}};
    for (const Case& c : cases) {
        TextureRef t = lib_.get(c.path);
        EXPECT_FALSE(t->placeholder) << c.path;
        EXPECT_EQ(t->size, c.size) << c.path;
    }
    // An SVG is preferred over a PNG of the same name; the same path is one cached texture.
    EXPECT_EQ(lib_.resolve("ui/frame"), (root_ / "ui/frame.svg").string());
    EXPECT_EQ(lib_.get("ui/frame"), lib_.get("ui/frame"));
}

TEST_F(TextureLibraryTest, MissingOrEscapingPathsGiveAPlaceholderLoggedOnce) {
    LogCapture log;
    // "ui/../../x" starts inside the root and still climbs one level above it. The empty path must
    // also give a placeholder.
    for (const char* path : {"ui/nothing", "../outside", "/etc/passwd", "ui/../../x", ""}) {
        TextureRef t = lib_.get(path);
        EXPECT_TRUE(t->placeholder) << path;
        EXPECT_EQ(t->size, TextureLibrary::PLACEHOLDER_SIZE);
        EXPECT_FALSE(lib_.exists(path));
    }
    lib_.get("ui/nothing");
    // Clearing must not forget which paths were reported: three requests for "ui/nothing", one of
    // them after the clear, still add up to one line.
    lib_.clear();
    lib_.get("ui/nothing");
    EXPECT_EQ(log.count("ui/nothing"), 1u);
}

TEST_F(TextureLibraryTest, LaterRootsLayOverEarlierOnes) {
    fs::path pack = root_ / "pack";
    fs::create_directories(pack / "ui");
    std::ofstream(pack / "ui/frame.svg") << "<svg viewBox=\"0 0 10 20\"></svg>";
    lib_.add_asset_root(pack.string());
    EXPECT_EQ(lib_.get("ui/frame")->size, (Vector2{10, 20}));
    // The pack has no icon, so the lookup falls back to the earlier root.
    EXPECT_EQ(lib_.get("ui/icon")->size, (Vector2{33, 17}));
}

TEST(ClickMask, SetWhereAlphaExceedsATenth) {
    Image img(4, 2);
    // 25/255 is about 0.098 and 26/255 about 0.102, so these neighbours sit on either side of the
    // threshold.
    const uint8_t alphas[8] = {0, 25, 26, 255, 255, 0, 200, 1};
    for (int i = 0; i < 8; ++i) img.set(i % 4, i / 4, 9, 9, 9, alphas[i]);
    Bitmap mask = create_bitmap(img);
    const bool expected[8] = {false, false, true, true, true, false, true, false};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(mask.get(i % 4, i / 4), expected[i]) << i;
    EXPECT_EQ(mask.count(), 4u);
    EXPECT_FALSE(mask.get(-1, 0));
    EXPECT_FALSE(mask.get(4, 0));
    // Hits map a rectangle of logical size onto the mask's pixels.
    EXPECT_TRUE(mask.hit(Vector2{7, 1}, Vector2{8, 4}));    // pixel (3, 0)
    // The mask is 4 x 2 and the rectangle 8 x 4, so coordinates halve: (1, 1) lands at (0.5, 0.5),
    // in pixel (0, 0) with alpha 0.
    EXPECT_FALSE(mask.hit(Vector2{1, 1}, Vector2{8, 4}));   // pixel (0, 0)
    // The right edge is exclusive: x = 8 would map to column 4, one past the last.
    EXPECT_FALSE(mask.hit(Vector2{8, 1}, Vector2{8, 4}));   // outside
    EXPECT_FALSE(Bitmap().hit(Vector2{0, 0}, Vector2{8, 4}));
}
