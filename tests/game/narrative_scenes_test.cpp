// Every scene file of the dialogue and narrative widgets, and the development
// scenes that show them, loads and runs a few seconds without a complaint.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tests/game/narrative_stage.hpp"

using namespace rudoz;
using rudoz::test::NarrativeStage;

TEST(NarrativeScenes, LoadAndRunCleanly) {
    for (const char* path :
         {"game/dialogue/dialogue_ui", "game/widgets/action_box", "game/narrative/tutorial", "game/narrative/notes",
          "game/narrative/noteviewer", "game/narrative/bg_dialogues", "game/demo/note_piece", "game/intro_vn",
          "dev/dialogue", "dev/confirm", "dev/notes", "dev/remarks", "dev/story"}) {
        NarrativeStage stage;
        stage.globals.reset_data();
        LogCapture log;
        ASSERT_NE(stage.add<Node>(path), nullptr) << path;
        stage.tree.advance(6.0);
        for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << path << ": " << line.text;
    }
}
