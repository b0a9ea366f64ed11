#pragma once
// Development scenes that show the dialogue box, the confirm box and the notes
// board in the running game (`rudoz --scene dev/dialogue`, "dev/confirm",
// "dev/notes", "dev/remarks", "dev/story"), so they can be looked at and captured. One script serves the
// three scenes and branches on the root node's name. They play by themselves:
// the talk moves on every few seconds and the notes scene opens a note.
#include "engine/canvas_item.hpp"

namespace rudoz {

class NarrativeDemo : public Node2D {
    RUDOZ_NODE(NarrativeDemo, Node2D)
public:
    static constexpr double STEP_SECONDS = 2.5;

protected:
    void ready() override;

private:
    void run_dialogue();
    void run_confirm();
    void run_notes();
    void run_remarks();
    void run_story();
};

}  // namespace rudoz
