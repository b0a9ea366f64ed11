#pragma once
// The node: a named element of the scene tree with ordered children (child order
// is draw order), groups, a process callback and lifecycle hooks. A parent owns
// its children. Nodes are freed safely with `queue_free()` (at the end of the
// frame); hold a `NodeRef<T>` to a node that may go away.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node_ref.hpp"
#include "engine/signal.hpp"
#include "engine/type_info.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class CanvasItem;
class Control;
class SceneTree;
class Tween;
struct InputEvent;

// Whether a node runs (process, timers, tweens, animations, input) while the tree
// is paused. Inherit takes the parent's mode; the root's is Pausable.
enum class ProcessMode { Inherit, Pausable, WhenPaused, Always };
// Scene-file names: "inherit", "pausable", "when_paused", "always".
const char* process_mode_name(ProcessMode m);
std::optional<ProcessMode> parse_process_mode(std::string_view name);

class Node {
public:
    static const TypeInfo& static_type();
    static const TypeInfo* static_type_ptr() { return &static_type(); }
    virtual const TypeInfo& type_info() const { return static_type(); }
    static void bind_type(TypeBuilder<Node>& t);

    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- Name and place in the tree -------------------------------------------
    const std::string& name() const { return name_; }
    // Renames; a clash with a sibling's name gets a number appended ("Coin2").
    void set_name(std::string_view name);
    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    // "/root/machine/hud"; the name alone outside a tree.
    std::string path() const;
    bool is_ancestor_of(const Node* other) const;

    // --- Children ---------------------------------------------------------------
    // Appends a child (drawn above its older siblings) and returns it.
    template <class T>
    T* add_child(std::unique_ptr<T> child) { return static_cast<T*>(add_child_node(std::move(child))); }
    Node* add_child_node(std::unique_ptr<Node> child);
    // `auto* t = node.make_child<Timer>("DayTimer");`
    template <class T, class... A>
    T* make_child(std::string_view name, A&&... args) {
        auto n = std::make_unique<T>(std::forward<A>(args)...);
        n->set_name(name);
        return add_child(std::move(n));
    }
    // Detaches a child and hands it back (nullptr when it is not a child).
    std::unique_ptr<Node> remove_child(Node* child);
    // Moves this node (with its subtree) to the end of `new_parent`'s children,
    // leaving and re-entering the tree; false without a parent or into its own subtree.
    bool reparent(Node* new_parent);
    size_t child_count() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    std::vector<Node*> children() const;  // a snapshot, safe to iterate while changing the tree
    int index() const;                    // place among the siblings, -1 without a parent
    void move_child(Node* child, size_t to_index);
    void raise();                         // to the front: last among the siblings

    // --- Lookup ---------------------------------------------------------------
    Node* child_named(std::string_view name) const;
    // Relative path: "hud/money_label", "..", "../Tray", "."; "/root/..." from the
    // tree's root; "%name" a node marked unique in this node's scene. nullptr when absent.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const { return dynamic_cast<T*>(get_node(path)); }
    // First descendant (depth first, in child order) with this name.
    Node* find_child(std::string_view name) const;
    // Unique names: scene files mark a node "unique", found with "%name" from any
    // node of the same scene.
    void set_unique_name(bool unique) { unique_name_ = unique; }
    bool unique_name() const { return unique_name_; }

    // --- Groups ---------------------------------------------------------------
    void add_to_group(std::string_view group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // --- Lifetime ---------------------------------------------------------------
    // Frees this node and its subtree at the end of the current frame. Outside a
    // tree, only marks it (its owner's unique_ptr frees it).
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }
    // Runs `fn` at the end of the frame, skipped when this node is gone by then.
    void call_deferred(std::function<void()> fn);
    // A tween bound to this node (see tween.hpp). Outside a tree it never runs.
    std::shared_ptr<Tween> create_tween();

    // --- Processing -------------------------------------------------------------
    ProcessMode process_mode() const { return process_mode_; }
    void set_process_mode(ProcessMode m);
    // Whether the node runs now, given the tree's pause and the modes up the tree.
    bool can_process() const;
    bool is_processing() const { return processing_; }
    void set_processing(bool on) { processing_ = on; }  // process(delta) on or off; on by default
    // Which of engine_process and process this node's class overrides (FRAME_ENGINE,
    // FRAME_PROCESS): the frames call only those, the others doing nothing.
    // RUDOZ_NODE answers it for each node class.
    virtual unsigned frame_hooks() const;

    // --- Types, properties, signals, methods ------------------------------------
    template <class T>
    bool is() const { return dynamic_cast<const T*>(this) != nullptr; }
    template <class T>
    T* as() { return dynamic_cast<T*>(this); }
    template <class T>
    const T* as() const { return dynamic_cast<const T*>(this); }
    bool is_type(std::string_view type_name) const { return type_info().is_a(type_name); }
    // This node as a canvas item or a control, null when it is none: the walks
    // over the whole tree (drawing, hit-testing) ask it of every node, and a
    // virtual call costs far less than a dynamic_cast.
    virtual CanvasItem* as_canvas_item() { return nullptr; }
    virtual const CanvasItem* as_canvas_item() const { return nullptr; }
    virtual Control* as_control() { return nullptr; }
    virtual const Control* as_control() const { return nullptr; }
    const std::string& type_name() const { return type_info().name(); }

    // By name through the property registry; "position:x", "modulate:a" address a
    // component. `get` answers null for unknown names; `set` logs and answers false
    // for an unknown name or a value of the wrong shape.
    Variant get(std::string_view property) const;
    bool set(std::string_view property, const Variant& value);
    bool has_property(std::string_view property) const;
    SignalBase* find_signal(std::string_view name);
    // Calls a registered method; false (and a log line) when there is none.
    bool call(std::string_view method, const Array& args = {});

    // A deep copy of this subtree: same types, names, registered properties,
    // groups and engine state (animations...); not the signal connections.
    std::unique_ptr<Node> duplicate() const;

    // The scene file this node is the root of ("" for nodes made by code).
    const std::string& scene_file() const { return scene_file_; }
    void set_scene_file(std::string path) { scene_file_ = std::move(path); }

    Signal<> tree_entered;
    Signal<> tree_exiting;

    // Used by NodeRef / signals.
    const LifeRef& life() const { return life_; }

protected:
    // Hooks. enter_tree runs parent first; ready runs once, children first, after
    // the first enter_tree; exit_tree runs children first. process(delta) runs every
    // frame the node can process; delta is the frame's time times the time scale.
    virtual void enter_tree() {}
    virtual void ready() {}
    virtual void exit_tree() {}
    virtual void process(double delta) { (void)delta; }
    // Input events, deepest-last-child first; set `event.handled` to stop them.
    virtual void input(InputEvent& event) { (void)event; }
    // Engine nodes (timers, animation players) advance here, before process().
    virtual void engine_process(double scaled_delta) { (void)scaled_delta; }
    // Copies state that is not a registered property into a duplicate of the same type.
    virtual void copy_state_to(Node& copy) const { (void)copy; }

private:
    friend class SceneTree;
    std::string unique_sibling_name(std::string_view wanted, const Node* self) const;
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    std::unique_ptr<Node> duplicate_subtree() const;
    Node* find_unique_in_scene(std::string_view name) const;

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    // What the frames' walk over the tree reads of every node, side by side.
    ProcessMode process_mode_ = ProcessMode::Inherit;
    static constexpr uint8_t FRAME_HOOKS_UNKNOWN = 0xFF;
    uint8_t frame_hooks_ = FRAME_HOOKS_UNKNOWN;  // frame_hooks(), asked once in the tree
    // Known to have no frame hooks in this node or below it: the frames' walk
    // leaves the subtree out. Set by that walk; add_child_node clears it on the
    // new parent and up the tree, so every child added must come through there.
    bool hookless_below_ = false;
    bool processing_ = true;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    std::string scene_file_;
    LifeRef life_;  // the node holds one reference to its own token
    bool ready_done_ = false;
    bool queued_free_ = false;
    bool unique_name_ = false;
};

}  // namespace rudoz
