#pragma once
// The loading screen under the Globals overlay. A path listed in
// `loader_scenes` loads behind a progress bar of 30 ticks; any other switches
// at once. Either way `done` follows once per load.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/rng.hpp"

namespace rudoz {

class Timer;

class LoadingScreen : public CanvasItem {
    RUDOZ_NODE(LoadingScreen, CanvasItem)
public:
    static void bind_type(TypeBuilder<LoadingScreen>& t);
    LoadingScreen();

    void start_load(const std::string& path);
    bool loading() const { return queue_path.has_value(); }
    // The bar's text while loading: "0%" .. "100%".
    const std::string& progress_text() const { return progress_text_; }

    std::optional<std::string> queue_path;
    int secs = 0;
    int tsecs = 28;
    int max_secs = 30;
    double delay = 0.03;
    std::vector<std::string> loader_scenes;
    // Switches the running scene; the overlay sets it.
    std::function<void(const std::string&)> switch_scene;

    Signal<> done;

protected:
    void ready() override;

private:
    void _on_timer_timeout();
    void end_load();
    void update_bar();
    Timer* timer_ = nullptr;
    Rng rng_;
    bool switched_ = false;
    std::string progress_text_;
};

}  // namespace rudoz
