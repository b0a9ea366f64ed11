#pragma once
// A headless stage for the dialogue and narrative widgets: a fresh set of rules
// singletons, the widgets' scene files, simulated clicks and input actions and
// the fake clock.
#include <string>

#include "model/progression.hpp"
#include "tests/game/widget_stage.hpp"

namespace rudoz::test {

struct NarrativeStage : WidgetStage {
    NarrativeStage() { open_host("machine"); }

    // An input action pressed for one frame, then released.
    void action(const std::string& name) {
        InputEvent e;
        e.kind = InputEvent::Kind::Action;
        e.action = name;
        e.pressed = true;
        input().begin_frame();
        input().feed(e);
        tree.step_frames(1);
        e.pressed = false;
        input().begin_frame();
        input().feed(e);
        tree.step_frames(1);
    }
};

}  // namespace rudoz::test
