#pragma once
// What the rules call outside the model: the save service, the day overlay,
// the translation service and the running scene. Each hook may be left empty;
// the model then does without it (no save, the banner always agrees, texts
// stay English, no current scene).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rudoz {

struct ModelHooks {
    std::function<void()> update_save;
    std::function<void()> checkpoint_save;
    std::function<void()> progress_tracker;
    // The day overlay's banner: false while it still plays the last one.
    std::function<bool(int64_t day, int64_t next_day)> next_day;
    std::function<std::string(std::string_view)> translate_text;
    // The day overlay's unlock notice: (text, "area" or "form").
    std::function<void(const std::string& text, const std::string& kind)> notif_popup;
    // The day overlay's stomach cut-scene, by its key.
    std::function<void(const std::string& key)> play_stomach_scene;
    // The root node name of the running scene, nothing during a scene change;
    // when empty, the tree's current scene is asked.
    std::function<std::optional<std::string>()> current_scene;
    // A short notice for the player over whatever scene runs (a save that
    // could not be written); without it the log line is all there is.
    std::function<void(const std::string& text)> notice;
    // Enters a scene behind the fade (the Globals overlay); without it the change is not made.
    std::function<void(std::string_view path)> change_scene;
};

}  // namespace rudoz
