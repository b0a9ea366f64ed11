/*
 * Runs one scene change at a time: a listed path waits behind a bar moved by timer ticks, while
 * any other goes straight to switch_scene. queue_path holds the path from start to end and doubles
 * as the busy flag, so a second start_load() is only logged while it is set. Both routes finish in
 * end_load(), which clears the state before `done` goes out.
 */
#include "game/core/loading_screen.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/timer.hpp"

namespace rudoz {

void LoadingScreen::bind_type(TypeBuilder<LoadingScreen>& t) { t.signal("done", &LoadingScreen::done); }

LoadingScreen::LoadingScreen() { hide(); }

void LoadingScreen::ready() {
    // The fades and the bar run while the tree is paused for the change.
    set_process_mode(ProcessMode::Always);
    timer_ = make_child<Timer>("Timer");
    timer_->timeout.connect(this, [this] { _on_timer_timeout(); });
}

void LoadingScreen::start_load(const std::string& path) {
    if (queue_path) {
        log_info("trying to load while loading something else");
        return;
    }
    queue_path = path;
    if (std::find(loader_scenes.begin(), loader_scenes.end(), path) == loader_scenes.end()) {
        if (switch_scene) switch_scene(path);
        end_load();
        return;
    }
    rng_.randomize();
    show();
    switched_ = false;
    // A draw of 2 gives 28 of 30, so the scene switches on tick 29 and the load ends on tick 30.
    tsecs = max_secs - int(rng_.randi_range(1, 3));
    update_bar();
    if (timer_) timer_->start(delay);
}

void LoadingScreen::_on_timer_timeout() {
    if (!queue_path) return;
    ++secs;
    update_bar();
    if (secs > tsecs && !switched_) {
        switched_ = true;
        if (switch_scene) switch_scene(*queue_path);
    }
    if (secs >= max_secs) end_load();
}

void LoadingScreen::update_bar() {
    // Whole-number division: tick 1 of 30 reads 3%, tick 29 reads 96%. max_secs must not be 0.
    progress_text_ = std::to_string(secs * 100 / max_secs) + "%";
    // The bar and its label are the scene's; a screen without them still loads.
    if (Node* bar = get_node("ProgressBar")) {
        bar->set("max_value", Variant(double(max_secs)));
        bar->set("value", Variant(double(secs)));
        if (Node* label = bar->get_node("Label")) label->set("text", Variant(progress_text_));
    }
}

void LoadingScreen::end_load() {
    if (timer_) timer_->stop();
    // State is cleared before `done` is emitted, so a listener can start the next load from its
    // handler.
    queue_path.reset();
    hide();
    secs = 0;
    done.emit();
}

}  // namespace rudoz
