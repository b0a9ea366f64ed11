#pragma once
// The scene tree: the root node, the autoloaded singletons (children of the root,
// made before the first scene and living all run), the current scene, pause, the
// global time scale and the frame loop. Tests make one with `SceneTree tree;` and
// drive it with the fixed-step fake clock: `tree.advance(2.5)`, `tree.step_frames(3)`.
//
// One frame, in order: process callbacks (tree order; timers and animation players
// advance here), scene waits, tweens, deferred calls, then queued frees and a
// pending scene change.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/resource_paths.hpp"
#include "engine/scene_loader.hpp"
#include "engine/wall_clock.hpp"

namespace rudoz {

struct InputEvent;
class Tween;

// Identifies a pending wait made with SceneTree::after.
struct WaitHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class SceneTree {
public:
    static constexpr double FIXED_STEP = 1.0 / 60.0;  // one frame of the fake clock

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* root() const { return root_.get(); }

    // --- Autoloads ----------------------------------------------------------------
    // Adds a singleton under the root, before the current scene, named `name`.
    template <class T>
    T* add_autoload(std::string_view name, std::unique_ptr<T> node) {
        return static_cast<T*>(add_autoload_node(name, std::move(node)));
    }
    template <class T>
    T* add_autoload(std::string_view name) { return add_autoload(name, std::make_unique<T>()); }
    Node* add_autoload_node(std::string_view name, std::unique_ptr<Node> node);
    // A singleton that is a scene of its own (a scene class with children), from
    // its scene file; nullptr (logged) when the file fails.
    Node* add_autoload_scene(std::string_view name, std::string_view scene_path);
    // The singleton named `name` as a T; nullptr when absent or of another type.
    template <class T>
    T* autoload(std::string_view name) const { return dynamic_cast<T*>(autoload_node(name)); }
    Node* autoload_node(std::string_view name) const;

    // --- Scenes -------------------------------------------------------------------
    Node* current_scene() const { return current_.get(); }
    // Makes `scene` the current scene: at once between frames, at the end of the
    // frame when called during one (the old scene is freed then).
    void change_scene_to(std::unique_ptr<Node> scene);

    // Instances the scene file at `path` ("game/machine", see scene_loader.hpp) and
    // changes to it; on failure logs, keeps the running scene and answers false.
    bool change_scene(std::string_view path);
    // Instances the current scene's file again and changes to it.
    bool reload_current_scene();

    ResourcePaths& resources() { return resources_; }
    SceneLoader& scenes() { return scenes_; }
    // The calendar clock the game reads (a FixedWallClock in tests).
    const WallClock& wall_clock() const { return *wall_clock_; }
    void set_wall_clock(std::shared_ptr<const WallClock> clock);

    // --- Pause, time scale, quit -----------------------------------------------
    void set_paused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    // Scales timers, tweens, animations, waits and process deltas; not the number
    // of frames, so per-frame steps keep their pace.
    void set_time_scale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }
    double time_scale() const { return time_scale_; }
    void quit(int exit_code = 0) { quit_requested_ = true; exit_code_ = exit_code; }
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    // --- Frames -------------------------------------------------------------------
    // Runs one frame of `delta` real seconds.
    void frame(double delta);
    // The fake clock: fixed 1/60 s frames covering `seconds` (rounded to the nearest frame).
    void advance(double seconds);
    void step_frames(int n);
    uint64_t frame_count() const { return frame_count_; }
    double frame_delta() const { return frame_delta_; }   // this frame's real (unscaled) time
    double elapsed() const { return elapsed_; }           // real time over all frames
    double fps() const { return fps_; }                   // frames over the last whole second
    void set_max_fps(int fps) { max_fps_ = fps; }         // the real-time loop sleeps to keep under it
    int max_fps() const { return max_fps_; }
    bool in_frame() const { return in_frame_; }

    // --- Waits and deferred calls ---------------------------------------------
    // Calls `fn` once after `seconds` of scaled time ("after 0.1 s"). With an
    // `owner`, the wait follows the owner's pause mode and dies with it; without,
    // it stops while paused unless `while_paused`.
    WaitHandle after(double seconds, std::function<void()> fn, Node* owner = nullptr, bool while_paused = false);
    bool cancel(WaitHandle h);
    // Runs `fn` at the end of this frame (or the next one between frames);
    // skipped when `guard` is freed first. Calls queued meanwhile run too.
    void call_deferred(std::function<void()> fn, Node* guard = nullptr);

    // --- Tweens (see tween.hpp) ---------------------------------------------------
    // A running tween bound to `owner` (nullptr: bound to nothing, stops while paused).
    std::shared_ptr<Tween> create_tween(Node* owner);
    size_t running_tween_count() const { return tweens_.size(); }

    // --- Groups and input ----------------------------------------------------
    std::vector<Node*> nodes_in_group(std::string_view group) const;  // in tree order
    // Used by Node: a node in the tree joined or left a group.
    void group_joined(std::string_view group, Node* n);
    void group_left(std::string_view group, Node* n);
    // Offers the event to nodes deepest-last-child first, until one sets `handled`.
    // Nodes that cannot process (pause) are skipped.
    void dispatch_input(InputEvent& event);

    // Used by Node.
    void queue_free_node(Node* n);
    // A node entered, left or moved, or changed its process mode: the order and
    // modes the frames process in are walked again at the next frame.
    void tree_changed() {
        process_list_stale_ = true;
        ++tree_version_;
    }

private:
    struct Wait;
    struct Deferred {
        std::function<void()> fn;
        LifeRef guard;
        bool guarded;
    };
    void process_nodes(double scaled);
    void process_waits(double scaled);
    void process_tweens(double scaled);
    void flush_deferred();
    void flush_frees();
    void apply_pending_scene();
    void install_scene(std::unique_ptr<Node> scene);

    ResourcePaths resources_;
    SceneLoader scenes_{resources_};
    std::shared_ptr<const WallClock> wall_clock_;
    std::unique_ptr<Node> root_;
    NodeRef<Node> current_;
    struct Autoload { std::string name; NodeRef<Node> node; };
    std::vector<Autoload> autoloads_;
    std::unique_ptr<Node> pending_scene_;
    bool has_pending_scene_ = false;

    std::vector<std::unique_ptr<Wait>> waits_;
    uint64_t next_wait_id_ = 1;
    std::vector<Deferred> deferred_;
    std::vector<NodeRef<Node>> free_queue_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    // The nodes of the tree whose class has per-frame hooks (Node::frame_hooks),
    // in processing order, with their effective process mode; kept from frame
    // to frame while the tree stays as it is.
    struct ProcessEntry { LifeRef node; ProcessMode mode; unsigned hooks; };
    std::vector<ProcessEntry> process_list_;
    bool process_list_stale_ = true;
    // A node to walk, or (`start` set) the end of a walked node's subtree,
    // whose entries began at `start - 1`.
    struct ProcessWalk { Node* n; ProcessMode inherited; size_t start; };
    std::vector<ProcessWalk> process_walk_;
    // The nodes in the tree of each group, so a lookup needs no walk over the
    // whole tree; put in tree order when asked after a member joined or the
    // tree changed since.
    struct GroupMembers {
        std::vector<Node*> nodes;
        bool in_order = true;
        uint64_t ordered_at = 0;  // the tree's version they were put in order at
    };
    mutable std::map<std::string, GroupMembers, std::less<>> groups_;
    uint64_t tree_version_ = 0;  // counts the changes of the tree's shape

    bool paused_ = false;
    double time_scale_ = 1.0;
    bool quit_requested_ = false;
    int exit_code_ = 0;
    bool in_frame_ = false;
    uint64_t frame_count_ = 0;
    double frame_delta_ = 0;
    double elapsed_ = 0;
    double fps_ = 0;
    double fps_window_ = 0;
    int fps_frames_ = 0;
    int max_fps_ = 60;
};

}  // namespace rudoz
