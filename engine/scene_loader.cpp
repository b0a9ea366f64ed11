/*
 * Builds node trees from JSON scene files. A load finds, reads and parses a file and keeps the
 * result in a cache; SceneBuilder then makes the nodes, calling back into the loader for scenes
 * instanced inside. The first successful build checks the JSON and records a plan on the parsed
 * scene, and later builds replay that plan. Two things run through the recursion: the chain of
 * scene paths being built, which stops endless instancing, and an error text, filled where a step
 * fails and logged by the outermost call.
 */
#include "engine/scene_loader.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/animation_player.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/node_property.hpp"

namespace rudoz {

namespace {
constexpr size_t MAX_NESTING = 32;      // scenes inside scenes
constexpr int MAX_NODE_DEPTH = 256;     // nodes inside nodes, within one file
constexpr uintmax_t MAX_SCENE_FILE = 16u << 20;

bool read_file(const std::filesystem::path& p, std::string& out) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(p, ec);
    if (ec || size > MAX_SCENE_FILE) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    // Tests the input stream, not ss: an empty file sets the fail bit of ss, yet counts as read,
    // and its empty text goes on to the parser.
    return bool(in) || in.eof();
}

bool one_of(const std::string& key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

// A scene file as its first build found it: what to make, with every name
// already looked up, so later builds neither walk nor check the JSON again.
struct SceneLoader::Plan {
    // make() fills either the type or the scene and its path; a replay tells the two apart by
    // whether type is null.
    struct Step {
        const TypeInfo* type = nullptr;             // a node of this type,
        std::shared_ptr<const Packed> scene;        // or this scene instanced
        std::string scene_path;
        std::string name;
        std::string where;                          // for messages
        struct Prop {
            PropertyPath path;
            // Points into the Packed that holds this plan, so its data must not be moved or
            // changed once a plan exists.
            const Variant* value;          // in the file's data
            std::function<bool(Node&)> set;  // the value read once, for a whole property
        };
        std::vector<Prop> props;
        std::vector<std::string> groups;
        // Unset when the key is absent, so a replay can tell "leave alone" from an explicit false.
        std::optional<bool> unique;
        std::vector<std::pair<std::string, Animation>> animations;
        std::vector<Step> children;
    };
    Step root;
};

// Builds one scene's node tree, stopping at the first fault.
class SceneBuilder {
public:
    // The chain must already end with this scene's own path, as fail() names the entry before it
    // as the scene that instanced this one. All four arguments are kept by reference and must
    // outlive the builder.
    SceneBuilder(SceneLoader& loader, const SceneLoader::Packed& packed, std::vector<std::string>& chain,
                 std::string& error)
        : loader_(loader), packed_(packed), chain_(chain), error_(error) {}

    std::unique_ptr<Node> run() {
        const Variant& data = packed_.data;
        if (packed_.plan) {
            auto root = node(packed_.plan->root);
            if (!root) return nullptr;
            root->set_scene_file(packed_.scene_path);
            // Connections are not in the plan: each build has new nodes, so the list is read from
            // the data and bound again.
            if (!connect(*root, data["connections"])) return nullptr;
            return root;
        }
        if (!data.is_dict()) return fail("", "a scene file holds one JSON object");
        for (const auto& [k, _] : data.dict())
            if (!one_of(k.to_string(), {"root", "connections"})) return fail("", "unknown key '" + k.to_string() + "'");
        if (!data.has("root")) return fail("", "no \"root\" node");
        auto plan = std::make_shared<SceneLoader::Plan>();
        auto root = node(data["root"], "", plan->root);
        if (!root) return nullptr;
        root->set_scene_file(packed_.scene_path);
        if (!connect(*root, data["connections"])) return nullptr;
        // Stored only once everything has worked, so no half-filled plan is ever replayed, and a
        // scene that fails is checked in full again next time and gives its message again.
        packed_.plan = std::move(plan);
        return root;
    }

private:
    // Returns nullptr_t so a caller can hand it back as a null node pointer; connect() compares it
    // with nullptr to get false. For scene b inside a, the chain is {a, b} and size - 2 picks a.
    std::nullptr_t fail(const std::string& node_path, const std::string& what) {
        error_ = "scene '" + packed_.scene_path + "' (" + packed_.file + ")";
        if (!node_path.empty()) error_ += ", node '" + node_path + "'";
        error_ += ": " + what;
        if (chain_.size() > 1) error_ += " [instanced from '" + chain_[chain_.size() - 2] + "']";
        return nullptr;
    }

    using Step = SceneLoader::Plan::Step;

    // The scene `sub` instanced inside this one, with the chain of scenes guarded.
    std::unique_ptr<Node> instance(const std::string& sub, std::shared_ptr<const SceneLoader::Packed>& packed,
                                   const std::string& where) {
        // The chain starts with the outermost scene. With a holding b and b holding a, it is {a,
        // b} when a comes up again, and the build stops. The size test holds chains without a
        // repeat to MAX_NESTING paths.
        if (std::find(chain_.begin(), chain_.end(), sub) != chain_.end() || chain_.size() >= MAX_NESTING)
            return fail(where, "scene '" + sub + "' instances itself");
        std::string sub_error;
        if (!packed) packed = loader_.load(sub, sub_error);
        if (!packed) return fail(where, sub_error);
        chain_.push_back(sub);
        auto n = loader_.build(*packed, chain_, sub_error);
        // Popped before the result is looked at, so the chain is as it was even after a failure,
        // and one scene may be instanced twice side by side.
        chain_.pop_back();
        if (!n) {
            error_ = sub_error;  // already names the inner file and node
            return nullptr;
        }
        return n;
    }

    std::unique_ptr<Node> make(const Variant& spec, const std::string& where, Step& step) {
        if (spec.has("instance")) {
            const std::string& sub = spec["instance"].str();
            if (sub.empty()) return fail(where, "\"instance\" needs a scene path");
            step.scene_path = sub;
            return instance(sub, step.scene, where);
        }
        const std::string script = spec["script"].as_string();
        const std::string type = spec["type"].as_string();
        if (script.empty() && type.empty()) return fail(where, "a node needs a \"type\" (or a \"script\")");
        const TypeInfo* info = node_types().find(script.empty() ? type : script);
        if (!info) return fail(where, script.empty() ? "unknown type '" + type + "'" : "unknown script '" + script + "'");
        if (!script.empty() && !type.empty() && !info->is_a(type))
            return fail(where, "script '" + script + "' is not a kind of " + type);
        if (!info->instantiable()) return fail(where, "type '" + info->name() + "' cannot be made from a scene");
        step.type = info;
        return info->create();
    }

    // The first build of a file: checks the node's JSON and records its step.
    std::unique_ptr<Node> node(const Variant& spec, const std::string& parent_path, Step& step, int depth = 0) {
        if (!spec.is_dict()) return fail(parent_path, "a node must be an object");
        // Counted within one file: an instanced scene starts from 0 again, and the chain limits
        // how deep scenes go.
        if (depth > MAX_NODE_DEPTH) return fail(parent_path, "nodes are nested too deep");
        if (spec.has("name") && !spec["name"].is_string()) return fail(parent_path, "a node's \"name\" must be a string");
        const std::string name = spec["name"].as_string();
        // Never empty, so an empty parent_path marks the root. A child "start" under a root "menu"
        // gives "menu/start".
        const std::string where = parent_path.empty() ? (name.empty() ? "(root)" : name) : parent_path + "/" + name;
        for (const auto& [k, _] : spec.dict())
            if (!one_of(k.to_string(),
                        {"type", "script", "name", "props", "groups", "unique", "animations", "children", "instance"}))
                return fail(where, "unknown key '" + k.to_string() + "'");
        step.name = name;
        step.where = where;
        auto n = make(spec, where, step);
        if (!n) return nullptr;
        // An instanced scene has by now set up its own root and bound its own connections; the
        // name, props and groups given here are put on top. With no name given, the node keeps the
        // one it has.
        if (!name.empty()) n->set_name(name);

        const Variant& props = spec["props"];
        if (!props.is_null() && !props.is_dict()) return fail(where, "\"props\" must be an object");
        for (const auto& [k, v] : props.dict()) {
            std::string err;
            PropertyPath path;
            if (!resolve_property(*n, k.to_string(), path, err) || !set_property(*n, path, v, err)) return fail(where, err);
            // Reached only after set_property has taken the value. A whole property gets a setter
            // with the value already read; a single component gets none, and its replay goes
            // through set_property.
            step.props.push_back({path, &v, path.component < 0 ? path.info->prepare(v) : nullptr});
        }
        const Variant& groups = spec["groups"];
        if (!groups.is_null() && !groups.is_array()) return fail(where, "\"groups\" must be a list of names");
        for (const Variant& g : groups.arr()) {
            if (!g.is_string()) return fail(where, "\"groups\" must be a list of names");
            n->add_to_group(g.str());
            step.groups.push_back(g.str());
        }
        if (spec.has("unique")) {
            if (!spec["unique"].is_bool()) return fail(where, "\"unique\" must be true or false");
            n->set_unique_name(spec["unique"].as_bool());
            step.unique = spec["unique"].as_bool();
        }
        if (spec.has("animations")) {
            auto* player = n->as<AnimationPlayer>();
            if (!player) return fail(where, "only an AnimationPlayer has \"animations\"");
            if (!spec["animations"].is_dict()) return fail(where, "\"animations\" must be an object");
            for (const auto& [k, v] : spec["animations"].dict()) {
                std::string err;
                auto anim = animation_from_variant(v, err);
                if (!anim) return fail(where, "animation '" + k.to_string() + "': " + err);
                // Copied into the plan before the next line moves it into the player; the other
                // way round, the plan would keep a moved-from animation.
                step.animations.emplace_back(k.to_string(), *anim);
                player->add_animation(k.to_string(), std::move(*anim));
            }
        }
        const Variant& children = spec["children"];
        if (!children.is_null() && !children.is_array()) return fail(where, "\"children\" must be a list");
        step.children.reserve(children.size());
        for (const Variant& c : children.arr()) {
            // The new step is filled through a reference into step.children. The recursion grows
            // that child's own list, not this one, so the reference holds.
            auto child = node(c, where, step.children.emplace_back(), depth + 1);
            if (!child) return nullptr;
            n->add_child_node(std::move(child));
        }
        return n;
    }

    // Later builds: the same nodes, in the same order of steps, from the plan.
    std::unique_ptr<Node> node(const Step& step) {
        std::unique_ptr<Node> n;
        if (step.type) {
            n = step.type->create();
        } else {
            // A local copy, since instance() takes a pointer it may fill and the step is const
            // here.
            std::shared_ptr<const SceneLoader::Packed> packed = step.scene;
            n = instance(step.scene_path, packed, step.where);
        }
        if (!n) return nullptr;
        if (!step.name.empty()) n->set_name(step.name);
        for (const Step::Prop& p : step.props) {
            std::string err;
            if (p.set) {
                if (!p.set(*n)) return fail(step.where, property_value_error(p.path, *p.value));
            } else if (!set_property(*n, p.path, *p.value, err)) {
                return fail(step.where, err);
            }
        }
        for (const std::string& g : step.groups) n->add_to_group(g);
        // Tests whether the file gave the key, not its value: an explicit false is set too.
        if (step.unique) n->set_unique_name(*step.unique);
        if (!step.animations.empty()) {
            auto* player = n->as<AnimationPlayer>();
            if (!player) return fail(step.where, "only an AnimationPlayer has \"animations\"");
            for (const auto& [name, anim] : step.animations) player->add_animation(name, anim);
        }
        for (const Step& c : step.children) {
            auto child = node(c);
            if (!child) return nullptr;
            n->add_child_node(std::move(child));
        }
        return n;
    }

    // Runs after the whole tree stands, so a path may reach any node in it. Handlers are looked up
    // on the root's type: ["menu/start", "pressed", "on_start"] finds the node menu/start from the
    // root, takes its signal pressed and binds the root's on_start to it. The first bad entry
    // fails the scene.
    bool connect(Node& root, const Variant& connections) {
        if (connections.is_null()) return true;
        if (!connections.is_array()) return fail("", "\"connections\" must be a list") != nullptr;
        for (const Variant& c : connections.arr()) {
            if (!c.is_array() || c.size() != 3 || !c.at(0).is_string() || !c.at(1).is_string() || !c.at(2).is_string())
                return fail("", "a connection is [\"node path\", \"signal\", \"handler\"], got " + c.to_string()) !=
                       nullptr;
            const std::string& from = c.at(0).str();
            const std::string& signal = c.at(1).str();
            const std::string& handler = c.at(2).str();
            Node* source = root.get_node(from);
            if (!source) return fail(from, "no such node for the connection to " + handler) != nullptr;
            SignalBase* sig = source->find_signal(signal);
            if (!sig) return fail(from, source->type_name() + " has no signal '" + signal + "'") != nullptr;
            const HandlerInfo* h = root.type_info().handler(handler);
            if (!h) return fail(from, "missing handler '" + handler + "' on " + root.type_name()) != nullptr;
            if (!h->bind(root, *sig))
                return fail(from, "handler '" + handler + "' does not take the arguments of '" + signal + "'") !=
                       nullptr;
        }
        return true;
    }

    SceneLoader& loader_;
    const SceneLoader::Packed& packed_;
    std::vector<std::string>& chain_;
    std::string& error_;
};

std::string SceneLoader::file_for(std::string_view scene_path) { return "scenes/" + std::string(scene_path) + ".json"; }

bool SceneLoader::exists(std::string_view scene_path) const {
    return cache_.count(scene_path) > 0 || paths_.exists(file_for(scene_path));
}

// Leaves the cache alone, so a scene given as text is not found by a later load(). Checks only
// that the text is JSON; the scene's shape is checked in its first build.
std::shared_ptr<const SceneLoader::Packed> SceneLoader::parse(std::string_view text, std::string scene_path,
                                                              std::string file, std::string& error) {
    JsonParseResult parsed = parse_json_text(text);
    if (!parsed.value) {
        error = "scene '" + scene_path + "' (" + file + "): JSON parse error at line " +
                std::to_string(parsed.error_line) + ": " + parsed.error_message;
        return nullptr;
    }
    auto p = std::make_shared<Packed>();
    p->scene_path = std::move(scene_path);
    p->file = std::move(file);
    p->data = std::move(*parsed.value);
    return p;
}

std::shared_ptr<const SceneLoader::Packed> SceneLoader::load(std::string_view scene_path, std::string& error) {
    if (auto it = cache_.find(scene_path); it != cache_.end()) return it->second;
    const std::string rel = file_for(scene_path);
    auto file = paths_.find(rel);
    if (!file) {
        error = "scene '" + std::string(scene_path) + "' not found (" + rel + ")";
        return nullptr;
    }
    std::string text;
    if (!read_file(*file, text)) {
        error = "scene '" + std::string(scene_path) + "' cannot be read (" + file->string() + ")";
        return nullptr;
    }
    auto p = parse(text, std::string(scene_path), file->string(), error);
    // Failures are not cached, so a missing or broken file is tried again on the next call.
    if (p) cache_.emplace(std::string(scene_path), p);
    return p;
}

std::unique_ptr<Node> SceneLoader::build(const Packed& packed, std::vector<std::string>& chain, std::string& error) {
    return SceneBuilder(*this, packed, chain, error).run();
}

// A null packed means load() or parse() failed and has already filled the error, so both kinds of
// failure, before and during the build, are logged here, once.
std::unique_ptr<Node> SceneLoader::build_outermost(const Packed* packed, std::string_view scene_path,
                                                   std::string& error) {
    std::unique_ptr<Node> n;
    if (packed) {
        // Starts with this scene's own path, so a scene that directly instances itself is caught
        // at the first level.
        std::vector<std::string> chain{std::string(scene_path)};
        n = build(*packed, chain, error);
    }
    if (!n) log_error(error);
    return n;
}

std::unique_ptr<Node> SceneLoader::instance(std::string_view scene_path) {
    std::string error;
    auto packed = load(scene_path, error);
    return build_outermost(packed.get(), scene_path, error);
}

std::unique_ptr<Node> SceneLoader::instance_from_text(std::string_view text, std::string_view scene_path) {
    std::string error;
    // "text" takes the file's place in messages. The path still goes into the chain, so the text
    // cannot instance a scene of that same path.
    auto packed = parse(text, std::string(scene_path), "text", error);
    return build_outermost(packed.get(), scene_path, error);
}

}  // namespace rudoz
