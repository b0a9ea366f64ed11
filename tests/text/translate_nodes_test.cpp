/*
 * Runs translate_nodes over a small tree of labels and buttons, with a temporary data folder that
 * holds a Russian ui_refs beside the real English tables. The fixture points Translate at that
 * folder before each test and back afterwards. Each test builds its own Tree, translates it and
 * reads texts and font sizes through the kept pointers. Text is swapped on the nodes below the
 * given one, while the size changes only for plain labels directly under a button.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/button.hpp"
#include "engine/ui/containers.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "text/translate.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
namespace fs = std::filesystem;

namespace {
// One screen with a node for each rule of the translation. The pointers lead to nodes made below
// `root` and are valid no longer than the Tree itself.
struct Tree {
    Node root{"screen"};
    Label* title;
    Button* back;
    Label* on_button;
    Label* on_picture_button;
    Label* in_box_on_button;
    RichTextLabel* rich_on_button;
    Label* size_40_on_button;
    OptionButton* list;
    Tree() {
        title = root.make_child<Label>("Title");
        title->set_text("Confirm");
        back = root.make_child<Button>("Back");
        back->set_text("Back");
        on_button = back->make_child<Label>("Label");
        on_button->set_text("Confirm");
        on_button->set_font_size(45);
        size_40_on_button = back->make_child<Label>("Small");
        // Forty is a size the translation leaves alone, which shows that shrinking goes by
        // particular sizes and not by a common factor.
        size_40_on_button->set_font_size(40);
        rich_on_button = back->make_child<RichTextLabel>("Rich");
        rich_on_button->set_text("[color=#fd4099]Hi");
        rich_on_button->set_font_size(45);
        // The box puts one level between button and label, so the label has a button above it but
        // not as its parent.
        auto* box = back->make_child<VBoxContainer>("Box");
        in_box_on_button = box->make_child<Label>("Deep");
        in_box_on_button->set_text("Confirm");
        in_box_on_button->set_font_size(45);
        auto* pic = root.make_child<TextureButton>("Picture");
        on_picture_button = pic->make_child<Label>("Label");
        on_picture_button->set_font_size(32);
        list = root.make_child<OptionButton>("Languages");
        list->set_text("SELECT");
    }
};

class TranslateNodes : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root_ / "rus");
        fs::create_directory_symlink(fs::path(text_data_root()) / "eng", root_ / "eng");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the data root is switched.
        std::ofstream(root_ / "rus/ui_refs.json")
            << R"({"Confirm": "Подтвердить", "Back": "Назад", "SELECT": "ВЫБРАТЬ", "[color=#fd4099]Hi": "[color=#fd4099]Привет"})";
        Translate::set_data_root(root_.string());
    }
    // The data root is static state of Translate and outlives the fixture, so later tests would
    // otherwise look in the temporary folder.
    void TearDown() override {
        Translate::set_data_root(text_data_root());
    }
    rudoz::test_support::TempDir tmp_;
    // Refers to the path held by `tmp_`, so it must stay declared after it: members are
    // initialised in the order of their declaration.
    const fs::path& root_ = tmp_.path();
};
}  // namespace

TEST_F(TranslateNodes, EnglishChangesNothing) {
    Tree t;
    Translate::translate_nodes("eng", t.root);
    EXPECT_EQ(t.title->text(), "Confirm");
    EXPECT_EQ(t.on_button->font_size(), 45);
}

TEST_F(TranslateNodes, EveryTextNodeBelowIsTranslatedAndButtonLabelsShrinkInRussian) {
    Tree t;
    Translate::translate_nodes("rus", t.root);
    EXPECT_EQ(t.title->text(), "Подтвердить");
    EXPECT_EQ(t.back->text(), "Назад");
    EXPECT_EQ(t.list->text(), "ВЫБРАТЬ");  // an option list is a text button too
    EXPECT_EQ(t.on_button->text(), "Подтвердить");
    EXPECT_EQ(t.on_button->font_size(), 25);          // 45 under a button
    EXPECT_EQ(t.on_picture_button->font_size(), 22);  // 32 under a picture button
    EXPECT_EQ(t.size_40_on_button->font_size(), 40);  // not in the size table
    EXPECT_EQ(t.rich_on_button->font_size(), 45);     // rich text keeps its size
    EXPECT_EQ(t.rich_on_button->text(), "[color=#fd4099]Привет");
    EXPECT_EQ(t.in_box_on_button->font_size(), 45);   // its parent is the box, not the button
    EXPECT_EQ(t.in_box_on_button->text(), "Подтвердить");

    // A second pass changes nothing more.
    Translate::translate_nodes("rus", t.root);
    // 25 stays 25 and the Russian text is no key of the map, so translating a screen again does no
    // harm.
    EXPECT_EQ(t.on_button->font_size(), 25);
    EXPECT_EQ(t.title->text(), "Подтвердить");
}

TEST_F(TranslateNodes, TheGivenNodeItselfIsNeverTranslated) {
    Label alone;
    alone.set_text("Confirm");
    // The label has no children, so nothing is translated although its text is in the map.
    Translate::translate_nodes("rus", alone);
    EXPECT_EQ(alone.text(), "Confirm");
    Tree t;
    Translate::translate_nodes("rus", *t.back);  // only the labels below the button
    EXPECT_EQ(t.back->text(), "Back");
    EXPECT_EQ(t.on_button->text(), "Подтвердить");
}
