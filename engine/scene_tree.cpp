/*
 * Runs the game one frame at a time over a tree of nodes it owns, and keeps work that falls due
 * later: waits, tweens, deferred calls, queued frees and a pending scene. Callbacks may change the
 * tree while a list of its nodes is being worked through, so those lists hold life references and
 * look the node up again at its turn. in_frame_ decides whether a scene change is stored or done
 * at once. tree_changed marks the process list stale and raises tree_version_, which tells a
 * group's kept order that it is out of date.
 */
#include "engine/scene_tree.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input_event.hpp"
#include "engine/log.hpp"
#include "engine/tween.hpp"

namespace rudoz {

// `done` marks a wait that fired, was cancelled or lost its owner; process_waits erases such
// entries after its loop, so indexes hold while callbacks run. `has_owner` tells a wait whose
// owner is gone, which is dropped, from one that never had an owner, which runs.
struct SceneTree::Wait {
    uint64_t id;
    double remaining;
    std::function<void()> fn;
    LifeRef owner;
    bool has_owner;
    bool while_paused;
    bool done;
};

// wall_clock_ is set from the start and set_wall_clock ignores null, so wall_clock() can
// dereference it without a check.
SceneTree::SceneTree() : wall_clock_(std::make_shared<SystemWallClock>()), root_(std::make_unique<Node>("root")) {
    ResourcePaths::set_active(&resources_);
    root_->propagate_enter(this);
    root_->propagate_ready();
}

// The order matters: nodes leave the tree while every member still exists, and stored callbacks go
// before the nodes they may point at. root_ is reset by hand because groups_ and other members
// declared after it would otherwise be destroyed before it.
SceneTree::~SceneTree() {
    root_->propagate_exit();
    deferred_.clear();
    waits_.clear();
    for (auto& t : tweens_) t->kill();  // a tween held elsewhere must not outlive its tree running
    tweens_.clear();
    root_.reset();
    // Another tree made since may have put its own resources in place; those must stay active.
    if (&ResourcePaths::active() == &resources_) ResourcePaths::set_active(nullptr);
}

// --- Autoloads and scenes ------------------------------------------------------

Node* SceneTree::add_autoload_node(std::string_view name, std::unique_ptr<Node> node) {
    if (!node) return nullptr;
    if (autoload_node(name)) {
        log_error("autoload '" + std::string(name) + "' exists already");
        return nullptr;
    }
    node->set_name(name);
    // The name is read back because set_name may not keep it as given. The second test catches a
    // child of the root that is no autoload, such as the current scene. On either failure the node
    // is destroyed here.
    if (node->name() != name || root_->child_named(name)) {
        log_error("autoload '" + std::string(name) + "' is not a usable name or clashes with a node of the root");
        return nullptr;
    }
    Node* n = root_->add_child_node(std::move(node));
    // The node was added last and now takes the scene's place: children A, scene, new become A,
    // new, scene. Autoloads are therefore processed before the scene.
    if (Node* scene = current_.get(); n && scene) root_->move_child(n, size_t(scene->index()));
    autoloads_.push_back({std::string(name), NodeRef<Node>(n)});
    return n;
}

Node* SceneTree::add_autoload_scene(std::string_view name, std::string_view scene_path) {
    std::unique_ptr<Node> scene = scenes_.instance(scene_path);
    return scene ? add_autoload_node(name, std::move(scene)) : nullptr;
}

Node* SceneTree::autoload_node(std::string_view name) const {
    for (const auto& a : autoloads_)
        if (a.name == name) return a.node.get();
    return nullptr;
}

void SceneTree::change_scene_to(std::unique_ptr<Node> scene) {
    // The caller may be a node of the running scene, so the swap waits for apply_pending_scene. A
    // second call in the same frame replaces the first scene. The separate flag is needed because
    // a null scene is a request too: it leaves no current scene.
    if (in_frame_) {
        pending_scene_ = std::move(scene);
        has_pending_scene_ = true;
        return;
    }
    install_scene(std::move(scene));
}

bool SceneTree::change_scene(std::string_view path) {
    std::unique_ptr<Node> scene = scenes_.instance(path);
    if (!scene) return false;  // the loader said why, in one line; the running scene stays
    change_scene_to(std::move(scene));
    return true;
}

bool SceneTree::reload_current_scene() {
    Node* scene = current_.get();
    if (!scene || scene->scene_file().empty()) {
        log_error("reload_current_scene: the running scene was not loaded from a file");
        return false;
    }
    // A copy, because between frames change_scene destroys the old scene, and its string with it,
    // before returning.
    const std::string path = scene->scene_file();
    scenes_.clear_cache();  // pick up edits to the files
    return change_scene(path);
}

void SceneTree::set_wall_clock(std::shared_ptr<const WallClock> clock) {
    if (clock) wall_clock_ = std::move(clock);
}

void SceneTree::install_scene(std::unique_ptr<Node> scene) {
    if (Node* old = current_.get()) {
        // current_ is empty from here until add_child_node below has returned, so code run by the
        // removal or by the new scene's entry gets null from current_scene().
        current_.reset();
        // `gone` destroys the old scene at the end of this block, before the new one is added.
        std::unique_ptr<Node> gone = root_->remove_child(old);
    }
    if (scene) current_ = NodeRef<Node>(root_->add_child_node(std::move(scene)));
}

void SceneTree::apply_pending_scene() {
    if (!has_pending_scene_) return;
    // Cleared before installing: in_frame_ is still set, so a change asked for by the new scene as
    // it enters is stored again and applied at the end of the next frame. Clearing it afterwards
    // would lose that request.
    has_pending_scene_ = false;
    install_scene(std::move(pending_scene_));
}

// --- Frames ------------------------------------------------------------------------

void SceneTree::frame(double delta) {
    if (in_frame_) {
        log_error("SceneTree::frame called from inside a frame");
        return;
    }
    in_frame_ = true;
    frame_delta_ = delta;
    elapsed_ += delta;
    fps_window_ += delta;
    ++fps_frames_;
    // The rate is worked out once per window of at least one real second: 61 frames in 1.01 s give
    // about 60.4.
    if (fps_window_ >= 1.0) {
        fps_ = fps_frames_ / fps_window_;
        fps_window_ = 0;
        fps_frames_ = 0;
    }
    const double scaled = delta * time_scale_;
    process_nodes(scaled);
    process_waits(scaled);
    process_tweens(scaled);
    // Deferred calls come before the frees and the scene change, so a free or change that they ask
    // for still happens in this frame.
    flush_deferred();
    flush_frees();
    apply_pending_scene();
    ++frame_count_;
    in_frame_ = false;
}

// 2.5 s runs 150 frames; 0.02 s is 1.2 steps and runs one; 0.005 s is 0.3 steps and runs none.
void SceneTree::advance(double seconds) { step_frames(int(std::lround(seconds / FIXED_STEP))); }

void SceneTree::step_frames(int n) {
    for (int i = 0; i < n; ++i) frame(FIXED_STEP);
}

void SceneTree::process_nodes(double scaled) {
    // The nodes in the tree as the frame starts, depth first in child order,
    // carrying the effective process mode down; nodes added during the frame
    // wait for the next one. Only nodes whose class overrides a per-frame hook
    // are kept: for the others both calls would do nothing. Whether a node
    // processes is asked at its turn, so turning it on or off needs no new walk.
    // A subtree found without any such node is marked so, and left out of the
    // later walks until a node is added into it.
    if (process_list_stale_) {
        // Cleared before any callback runs, so a change made during this frame marks the list
        // stale for the next one. The list itself is not rebuilt while it is iterated, since
        // nested frames are refused.
        process_list_stale_ = false;
        process_list_.clear();
        process_walk_.assign(1, {root_.get(), ProcessMode::Pausable, 0});
        while (!process_walk_.empty()) {
            const ProcessWalk it = process_walk_.back();
            process_walk_.pop_back();
            Node* n = it.n;
            // An end marker comes off after the whole subtree. With 3 entries listed before the
            // subtree, start is 4; if the list still has 3, the subtree added none. The extra 1
            // keeps 0 free to mean a node still to be walked.
            if (it.start != 0) {
                n->hookless_below_ = process_list_.size() == it.start - 1;
                continue;
            }
            const ProcessMode m = n->process_mode_ == ProcessMode::Inherit ? it.inherited : n->process_mode_;
            if (n->frame_hooks_ == Node::FRAME_HOOKS_UNKNOWN) n->frame_hooks_ = uint8_t(n->frame_hooks());
            if (n->frame_hooks_ != 0) {
                process_list_.push_back({n->life(), m, n->frame_hooks_});
                n->hookless_below_ = false;
            } else if (n->children_.empty()) {
                n->hookless_below_ = true;
            } else {
                process_walk_.push_back({n, m, process_list_.size() + 1});  // the end of its subtree
            }
            // Pushed last to first, so the first child comes off the stack first; an end marker
            // pushed above lies below them all.
            for (size_t i = n->children_.size(); i > 0; --i) {
                Node* c = n->children_[i - 1].get();
                if (!c->hookless_below_) process_walk_.push_back({c, m, 0});
            }
        }
    }
    const bool paused = paused_;  // as the frame starts: a pause during it stops the next frame
    for (const ProcessEntry& e : process_list_) {
        const bool run = e.mode == ProcessMode::Always || (e.mode == ProcessMode::WhenPaused ? paused : !paused);
        if (!run) continue;
        // An earlier callback may have freed this node or taken it out of the tree.
        Node* n = e.node.node();
        if (!n || n->tree_ != this) continue;
        if (e.hooks & FRAME_ENGINE) {
            n->engine_process(scaled);
            // engine_process may have freed its own node, so the pointer is fetched again before
            // it is read.
            n = e.node.node();
        }
        if ((e.hooks & FRAME_PROCESS) && n && n->processing_ && n->tree_ == this) n->process(scaled);
    }
}

// --- Waits, deferred calls, frees ------------------------------------------------

WaitHandle SceneTree::after(double seconds, std::function<void()> fn, Node* owner, bool while_paused) {
    auto w = std::make_unique<Wait>();
    w->id = next_wait_id_++;
    w->remaining = seconds;
    w->fn = std::move(fn);
    w->owner = life_of(owner);
    w->has_owner = owner != nullptr;
    w->while_paused = while_paused;
    w->done = false;
    WaitHandle h{w->id};
    waits_.push_back(std::move(w));
    return h;
}

bool SceneTree::cancel(WaitHandle h) {
    // Ids start at 1, so an empty handle matches nothing. A wait that has fired is already done,
    // so cancelling it from its own callback answers false.
    for (auto& w : waits_)
        if (w->id == h.id && !w->done) {
            w->done = true;
            return true;
        }
    return false;
}

void SceneTree::process_waits(double scaled) {
    // Waits added by a callback in this loop start counting next frame, while those added by
    // process callbacks already lose this frame's time.
    const size_t n = waits_.size();
    for (size_t i = 0; i < n; ++i) {
        // The Wait lives on the heap, so this pointer holds even if a callback's new wait makes
        // the vector reallocate.
        Wait* w = waits_[i].get();
        if (w->done) continue;
        if (w->has_owner) {
            Node* o = w->owner.node();
            if (!o) {
                w->done = true;
                continue;
            }
            if (!o->can_process()) continue;
        } else if (paused_ && !w->while_paused) {
            continue;
        }
        w->remaining -= scaled;
        // The tolerance absorbs rounding in repeated subtraction: 0.1 s at 1/60 s a frame fires on
        // the sixth step, even if a tiny rest is left.
        if (w->remaining > 1e-9) continue;
        w->done = true;
        auto fn = std::move(w->fn);
        fn();
    }
    std::erase_if(waits_, [](const std::unique_ptr<Wait>& w) { return w->done; });
}

void SceneTree::call_deferred(std::function<void()> fn, Node* guard) {
    deferred_.push_back({std::move(fn), life_of(guard), guard != nullptr});
}

void SceneTree::flush_deferred() {
    // Calls queued by deferred calls run in the same flush, within reason.
    for (int round = 0; !deferred_.empty(); ++round) {
        if (round == 100) {
            log_error("deferred calls keep queueing more; the rest waits for the next frame");
            return;
        }
        // Taken out first, because a call may queue more and would otherwise change the vector
        // being iterated. Each guard is checked just before its call, so a node freed earlier in
        // the batch counts.
        std::vector<Deferred> batch = std::move(deferred_);
        deferred_.clear();
        for (auto& d : batch)
            if (!d.guarded || d.guard.alive()) d.fn();
    }
}

void SceneTree::queue_free_node(Node* n) {
    if (n == root_.get()) {
        log_error("the root node cannot be freed");
        return;
    }
    free_queue_.push_back(NodeRef<Node>(n));  // freed at the end of this (or the next) frame
}

void SceneTree::flush_frees() {
    // Frees queued while nodes are being removed go into the emptied queue and wait for the next
    // flush.
    std::vector<NodeRef<Node>> queue = std::move(free_queue_);
    free_queue_.clear();
    for (auto& r : queue) {
        Node* n = r.get();
        // Already gone: queued twice, or destroyed with an ancestor earlier in the queue.
        if (!n) continue;
        if (Node* p = n->parent()) {
            std::unique_ptr<Node> gone = p->remove_child(n);
        }
    }
}

// --- Tweens ---------------------------------------------------------------------

std::shared_ptr<Tween> SceneTree::create_tween(Node* owner) {
    auto t = std::make_shared<Tween>(this, owner);
    tweens_.push_back(t);
    return t;
}

void SceneTree::process_tweens(double scaled) {
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tween> t = tweens_[i];  // a callback may add tweens
        if (t->is_running()) t->step(scaled);
    }
    // Only the tree's reference is dropped; a finished tween held elsewhere lives on.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->is_running(); });
}

// --- Groups and input --------------------------------------------------------------

std::vector<Node*> SceneTree::nodes_in_group(std::string_view group) const {
    auto it = groups_.find(group);
    if (it == groups_.end()) return {};
    GroupMembers& g = it->second;
    // Sorting is skipped for a single member, or when nobody joined and the tree kept its shape
    // since the last lookup.
    if (g.nodes.size() > 1 && (!g.in_order || g.ordered_at != tree_version_)) {
        // Tree order is the order of the nodes' child-index paths from the root.
        std::vector<std::pair<std::vector<size_t>, Node*>> keyed;
        keyed.reserve(g.nodes.size());
        for (Node* n : g.nodes) {
            std::vector<size_t> path;
            // The root has no parent, so its path is empty and sorts first. A node at {2} comes
            // before its child {2, 0}, which comes before {2, 1}: parents first, then children in
            // order.
            for (const Node* p = n; p->parent_; p = p->parent_) path.push_back(size_t(p->index()));
            std::reverse(path.begin(), path.end());
            keyed.emplace_back(std::move(path), n);
        }
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < keyed.size(); ++i) g.nodes[i] = keyed[i].second;
    }
    g.in_order = true;
    g.ordered_at = tree_version_;
    return g.nodes;
}

void SceneTree::group_joined(std::string_view group, Node* n) {
    auto it = groups_.find(group);
    if (it == groups_.end()) it = groups_.emplace(std::string(group), GroupMembers{}).first;
    it->second.nodes.push_back(n);
    it->second.in_order = false;
}

void SceneTree::group_left(std::string_view group, Node* n) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    // Erasing keeps the others in sequence, so in_order need not be cleared.
    std::erase(it->second.nodes, n);
    if (it->second.nodes.empty()) groups_.erase(it);
}

void SceneTree::dispatch_input(InputEvent& event) {
    // The order is fixed before any handler runs, so nodes added by one do not get this event. For
    // a root with A (child B) and C, the list is root, A, B, C and the event goes to C, B, A,
    // root.
    std::vector<LifeRef> order;
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        order.push_back(n->life());
        for (size_t i = n->children_.size(); i > 0; --i) stack.push_back(n->children_[i - 1].get());
    }
    for (auto it = order.rbegin(); it != order.rend() && !event.handled; ++it) {
        Node* n = it->node();
        if (n && n->tree_ == this && n->can_process()) n->input(event);
    }
}

}  // namespace rudoz
