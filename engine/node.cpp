/*
 * Implements the node tree: ownership, names, lifecycle, lookup, groups, and access to properties,
 * signals and methods by name. Parents own their children, while `parent_` and `tree_` are plain
 * back pointers. Adding a child to a node in a tree runs enter from the top down and then ready
 * from the bottom up; removing it runs exit from the bottom up. Hooks and signal handlers run in
 * the middle of these walks and may change the tree, so the walks go by index and look things up
 * again afterwards.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "engine/log.hpp"
#include "engine/node_property.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"

namespace rudoz {

LifeRef life_of(const Node* n) { return n ? n->life() : LifeRef(); }

const TypeInfo& Node::static_type() {
    // Built once, on first use, and never deleted, so pointers to it hold until the program ends.
    // `bind_type` runs inside this initializer and must not call `Node::static_type()` itself,
    // since re-entering it is undefined.
    static const TypeInfo* info = [] {
        auto* t = new TypeInfo("Node", nullptr, [] { return std::make_unique<Node>(); });
        TypeBuilder<Node> b(*t);
        bind_type(b);
        return t;
    }();
    return *info;
}

void Node::bind_type(TypeBuilder<Node>& t) {
    t.signal("tree_entered", &Node::tree_entered);
    t.signal("tree_exiting", &Node::tree_exiting);
    t.method("queue_free", &Node::queue_free);
    t.property(
        "process_mode", PropType::String,
        [](const Node& n) { return Variant(process_mode_name(n.process_mode())); },
        [](Node& n, const Variant& v) {
            auto m = parse_process_mode(v.str());
            // An unknown mode name is refused, and the node keeps the mode it had.
            if (!m) return false;
            n.set_process_mode(*m);
            return true;
        });
}

const char* process_mode_name(ProcessMode m) {
    switch (m) {
        case ProcessMode::Inherit: return "inherit";
        case ProcessMode::Pausable: return "pausable";
        case ProcessMode::WhenPaused: return "when_paused";
        case ProcessMode::Always: return "always";
    }
    return "inherit";
}

std::optional<ProcessMode> parse_process_mode(std::string_view name) {
    // Compares against `process_mode_name`, so both directions share one spelling. A new mode must
    // be added to this list as well as to that switch.
    for (ProcessMode m : {ProcessMode::Inherit, ProcessMode::Pausable, ProcessMode::WhenPaused, ProcessMode::Always})
        if (name == process_mode_name(m)) return m;
    return std::nullopt;
}

Node::Node() : life_(new detail::Life{this, 0}) {}

Node::Node(std::string name) : Node() { set_name(name); }

Node::~Node() {
    // Nodes leave the tree before they go; one that did not must not stay in its groups.
    if (tree_)
        for (const std::string& g : groups_) tree_->group_left(g, this);
    life_.forget();
}

// --- Names ------------------------------------------------------------------

namespace {
std::string clean_name(std::string_view wanted) {
    std::string s(wanted);
    // `get_node` splits paths at '/' and reads a leading '%' as a unique name, so a name must not
    // hold them: "a/b" becomes "a_b".
    for (char& c : s)
        if (c == '/' || c == ':' || c == '%') c = '_';
    return s;
}
}  // namespace

// Answers `wanted` itself if no other child has it, else its base with the first free number above
// its own: a second "Coin" becomes "Coin2", a second "Coin7" becomes "Coin8". `self` is left out,
// so a node can be given the name it already has.
std::string Node::unique_sibling_name(std::string_view wanted, const Node* self) const {
    std::string name(wanted);
    bool taken = false;
    for (const auto& c : children_)
        if (c.get() != self && c->name_ == name) {
            taken = true;
            break;
        }
    if (!taken) return name;
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    std::string base = name.substr(0, digits);
    // Reads at most nine digits, which keeps std::stol from throwing on a long one. A name without
    // a number counts as 1, so its first copy gets 2.
    long n = digits < name.size() ? std::stol(name.substr(digits, 9)) : 1;
    if (base.empty() || base == "-") {
        // A number as a name ("50", "-4") must not turn into another plausible
        // number ("51"): the copy becomes "50_2".
        base = name + "_";
        n = 1;
    }
    // The first free number after n: the siblings' numbers above it are
    // gathered in one pass (a holder of many copies would otherwise be scanned
    // once per number tried).
    std::vector<long> used;
    for (const auto& c : children_) {
        if (c.get() == self) continue;
        const std::string& other = c->name_;
        // Only names made of the base and something more matter. Suffixes over 18 characters are
        // passed over, so that `m` fits a 64-bit integer.
        if (other.size() <= base.size() || other.size() - base.size() > 18 || other.compare(0, base.size(), base) != 0)
            continue;
        const std::string_view suffix = std::string_view(other).substr(base.size());
        if (suffix[0] == '0') continue;  // never written by std::to_string for a number above n
        long m = 0;
        bool number = true;
        for (char ch : suffix) {
            if (ch < '0' || ch > '9') {
                number = false;
                break;
            }
            m = m * 10 + (ch - '0');
        }
        if (number && m > n) used.push_back(m);
    }
    std::sort(used.begin(), used.end());
    long candidate = n + 1;
    // Walks up the sorted numbers until a gap shows: with n = 7 and 8, 9 and 11 in use, the
    // candidate goes from 8 to 9 to 10 and stops at 11, giving 10.
    for (long m : used) {
        if (m > candidate) break;
        if (m == candidate) ++candidate;
    }
    return base + std::to_string(candidate);
}

void Node::set_name(std::string_view name) {
    std::string n = clean_name(name);
    // A node is not left without a name here: an empty one falls back to the type's name.
    if (n.empty()) n = type_name();
    name_ = parent_ ? parent_->unique_sibling_name(n, this) : n;
}

std::string Node::path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string out;
    // Only a chain that ends at the tree's root gets a leading '/', the form `get_node` takes as
    // absolute. In a loose subtree the path starts with the topmost node's bare name.
    const bool absolute = tree_ && chain.back() == tree_->root();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (absolute || it != chain.rbegin()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

bool Node::is_ancestor_of(const Node* other) const {
    // Starts at the parent, so a node is not its own ancestor; null gives false.
    for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

// --- Children ------------------------------------------------------------------

Node* Node::add_child_node(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* c = child.get();
    if (c == this || c->is_ancestor_of(this)) {
        log_error("add_child: a node cannot become its own descendant: " + c->name_);
        return nullptr;
    }
    // This subtree gains nodes: the frames' walk must look into it again.
    for (Node* p = this; p && p->hookless_below_; p = p->parent_) p->hookless_below_ = false;
    if (c->name_.empty()) c->name_ = c->type_name();
    // Made unique before the child joins the list and before its hooks run, so `enter_tree`
    // already sees the final name.
    c->name_ = unique_sibling_name(c->name_, c);
    c->parent_ = this;
    children_.push_back(std::move(child));
    if (tree_) {
        tree_->tree_changed();
        // An enter hook or a `tree_entered` handler may free the child. The reference then turns
        // empty, and ready is skipped.
        NodeRef<Node> keep(c);
        c->propagate_enter(tree_);
        if (keep) c->propagate_ready();
    }
    return c;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    if (child->tree_) {
        child->tree_->tree_changed();
        // Runs while the child is still attached, so its exit hooks can still reach its parent,
        // siblings and path.
        child->propagate_exit();
    }
    // exit_tree hooks may have moved things: look again.
    it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

bool Node::reparent(Node* new_parent) {
    // All refusals come before the removal, because between the two steps only the local `self`
    // owns the node. A node in a tree goes through exit and enter on the way, and its name may get
    // a new number if the new parent already has a child so called.
    if (!parent_ || !new_parent || new_parent == this || is_ancestor_of(new_parent)) return false;
    std::unique_ptr<Node> self = parent_->remove_child(this);
    return self && new_parent->add_child_node(std::move(self)) != nullptr;
}

std::vector<Node*> Node::children() const {
    // A snapshot, so a caller may add or remove children while looping over it. The pointers do
    // not own the nodes, and one freed meanwhile dangles.
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

int Node::index() const {
    if (!parent_) return -1;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return int(i);
    return -1;
}

void Node::move_child(Node* child, size_t to_index) {
    if (!child || child->parent_ != this) return;
    const size_t from = size_t(child->index());
    // An index past the end means the last place. The list cannot be empty here, since `child` is
    // in it.
    to_index = std::min(to_index, children_.size() - 1);
    if (from == to_index) return;  // already there (raising the front node): nothing moves
    if (tree_) tree_->tree_changed();
    // A rotation moves one child and keeps the order of the others: in A B C D, moving A to 2
    // gives B C A D, and moving D to 1 gives A D B C.
    if (from < to_index)
        std::rotate(children_.begin() + from, children_.begin() + from + 1, children_.begin() + to_index + 1);
    else if (from > to_index)
        std::rotate(children_.begin() + to_index, children_.begin() + from, children_.begin() + from + 1);
}

void Node::raise() {
    if (parent_) parent_->move_child(this, parent_->children_.size() - 1);
}

// --- Lifecycle -----------------------------------------------------------------

void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    // The tree knows the node's groups before `enter_tree` runs, so the hook can already rely on
    // them.
    for (const std::string& g : groups_) tree->group_joined(g, this);
    enter_tree();
    tree_entered.emit();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter(tree);
}

void Node::propagate_ready() {
    // Children come first, so a `ready()` hook finds the nodes below it ready. The size is read
    // again on each round, because hooks may change the list.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // The flag stays set when the node leaves the tree, so `ready()` runs once in a node's life,
    // even after a reparent. It is set before the call, so a nested walk does not run the hook
    // again.
    if (!ready_done_ && tree_) {
        ready_done_ = true;
        ready();
    }
}

void Node::propagate_exit() {
    // Goes from the last child to the first. An exit hook may shrink the list, hence the second
    // check of `i` before the access.
    for (size_t i = children_.size(); i > 0; --i)
        if (i <= children_.size()) children_[i - 1]->propagate_exit();
    // The signal and the hook come before `tree_` is cleared, so both can still use the tree. It
    // is tested again below because either may have taken the node out already.
    tree_exiting.emit();
    exit_tree();
    if (tree_)
        for (const std::string& g : groups_) tree_->group_left(g, this);
    tree_ = nullptr;
}

// --- Lookup ----------------------------------------------------------------------

Node* Node::child_named(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::find_child(std::string_view name) const {
    for (const auto& c : children_) {
        // Depth first: everything below one child is searched before its next sibling. With
        // children A and X, where A also holds an X, the one inside A is found.
        if (c->name_ == name) return c.get();
        if (Node* f = c->find_child(name)) return f;
    }
    return nullptr;
}

Node* Node::find_unique_in_scene(std::string_view name) const {
    const Node* scene = this;
    // Climbs to the nearest node with a scene file, starting with this one. Without any, it stops
    // at the child of the tree's root, or at the topmost node of a loose subtree.
    while (scene->scene_file_.empty() && scene->parent_ && !(tree_ && scene->parent_ == tree_->root()))
        scene = scene->parent_;
    // Depth first, not entering other scenes instanced inside this one.
    std::vector<const Node*> stack{scene};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // Tested before the scene check below, so the top node of an instanced scene can be found
        // by its unique name while the nodes inside it cannot.
        if (n != scene && n->unique_name_ && n->name_ == name) return const_cast<Node*>(n);
        if (n != scene && !n->scene_file_.empty()) continue;
        // Pushed in reverse, so the first child is popped first and the search keeps child order.
        for (size_t i = n->children_.size(); i > 0; --i) stack.push_back(n->children_[i - 1].get());
    }
    return nullptr;
}

Node* Node::get_node(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* n = this;
    if (path[0] == '/') {
        if (!tree_) return nullptr;
        n = tree_->root();
        path.remove_prefix(1);
        // The first segment names the root itself.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        // Absolute paths must name the root, as `path()` writes them: with a root called "root",
        // "/root/A" finds its child A and "/A" finds nothing.
        if (first != n->name_) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Node*>(n);
        path.remove_prefix(slash + 1);
    }
    bool first_segment = true;
    while (n) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        // "." and empty segments stay on the same node, so "A//B" and "A/B/" both lead to B.
        if (seg == "." || seg.empty()) {
        } else if (seg == "..") {
            // Going above the topmost node gives null, which ends the loop and is the answer.
            n = n->parent_;
        } else if (first_segment && seg[0] == '%') {
            n = n->find_unique_in_scene(seg.substr(1));
        } else {
            n = n->child_named(seg);
        }
        first_segment = false;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(n);
}

// --- Groups ------------------------------------------------------------------

void Node::add_to_group(std::string_view group) {
    // A group is listed once per node, so the tree hears of one join and one leave.
    if (is_in_group(group)) return;
    groups_.emplace_back(group);
    if (tree_) tree_->group_joined(group, this);
}

void Node::remove_from_group(std::string_view group) {
    if (!is_in_group(group)) return;
    if (tree_) tree_->group_left(group, this);
    std::erase_if(groups_, [&](const std::string& g) { return g == group; });
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

// --- Freeing, deferring, processing -------------------------------------------

void Node::queue_free() {
    // Several callers may free a node before it is gone; the tree gets it only once.
    if (queued_free_) return;
    queued_free_ = true;
    if (tree_) tree_->queue_free_node(this);
}

void Node::call_deferred(std::function<void()> fn) {
    if (tree_) tree_->call_deferred(std::move(fn), this);
    else log_warning("call_deferred on a node outside the tree is dropped: " + name_);
}

std::shared_ptr<Tween> Node::create_tween() {
    if (tree_) return tree_->create_tween(this);
    log_warning("create_tween on a node outside the tree: " + name_ + " (the tween will not run)");
    // Callers get an object in either case and can set up the tween without a null check.
    return std::make_shared<Tween>(nullptr, this);
}

void Node::set_process_mode(ProcessMode m) {
    if (m == process_mode_) return;
    process_mode_ = m;
    // Nodes below that inherit their mode change with this one, so the tree is told even though no
    // node moved.
    if (tree_) tree_->tree_changed();
}

unsigned Node::frame_hooks() const {
    // A plain Node does nothing each frame; a subclass without a RUDOZ_NODE may do either.
    return typeid(*this) == typeid(Node) ? 0u : unsigned(FRAME_ENGINE | FRAME_PROCESS);
}

bool Node::can_process() const {
    if (!tree_) return false;
    // The nearest node with a mode of its own decides, this one included, and Pausable holds if
    // there is none. Under an Always parent an Inherit child runs during a pause, while a Pausable
    // one stops.
    ProcessMode m = ProcessMode::Pausable;
    for (const Node* n = this; n; n = n->parent_)
        if (n->process_mode_ != ProcessMode::Inherit) {
            m = n->process_mode_;
            break;
        }
    const bool paused = tree_->paused();
    switch (m) {
        case ProcessMode::Always: return true;
        case ProcessMode::WhenPaused: return paused;
        default: return !paused;
    }
}

// --- Properties ---------------------------------------------------------------

Variant Node::get(std::string_view property) const {
    Variant out;
    std::string error;
    // The error text is dropped, whereas `set` logs its own with the node's path.
    get_property(*this, property, out, error);
    return out;
}

bool Node::set(std::string_view property, const Variant& value) {
    std::string error;
    if (set_property(*this, property, value, error)) return true;
    log_error("node " + path() + ": " + error);
    return false;
}

bool Node::has_property(std::string_view property) const {
    Variant out;
    std::string error;
    // Finds out by reading the property, so its getter may run.
    return get_property(*this, property, out, error);
}

SignalBase* Node::find_signal(std::string_view name) {
    const SignalInfo* s = type_info().signal(name);
    return s ? s->get(*this) : nullptr;
}

bool Node::call(std::string_view method, const Array& args) {
    const MethodInfo* m = type_info().method(method);
    if (!m) {
        log_error("node " + path() + " (" + type_name() + ") has no method '" + std::string(method) + "'");
        return false;
    }
    m->call(*this, args);
    // True means that the method was found and called, and says nothing of how it went.
    return true;
}

// --- Duplication ------------------------------------------------------------

std::unique_ptr<Node> Node::duplicate() const {
    auto copy = duplicate_subtree();
    if (!copy) log_error("duplicate: type " + type_name() + " of " + name_ + " cannot be made by name");
    return copy;
}

std::unique_ptr<Node> Node::duplicate_subtree() const {
    std::unique_ptr<Node> copy = type_info().create();
    if (!copy) return nullptr;
    // Copied directly, not through `set_name`, as the copy has no parent yet. The tree, the ready
    // flag and a pending free are not carried over, so the copy starts loose and gets its own
    // `ready()`.
    copy->name_ = name_;
    for (const PropertyInfo* p : type_info().all_properties()) p->copy(*this, *copy);
    copy->groups_ = groups_;
    copy->scene_file_ = scene_file_;
    copy->process_mode_ = process_mode_;
    copy->processing_ = processing_;
    copy->unique_name_ = unique_name_;
    copy_state_to(*copy);
    for (const auto& c : children_) {
        auto cc = c->duplicate_subtree();
        // One child that cannot be made fails the whole copy, and what was built so far is freed
        // with `copy`.
        if (!cc) return nullptr;
        // The copy is in no tree, so this runs no enter or ready hooks; they wait until the
        // finished copy is added to one.
        copy->add_child_node(std::move(cc));
    }
    return copy;
}

}  // namespace rudoz
