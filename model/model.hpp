#pragma once
// The wiring of one set of rules singletons: `Model::install` adds Globals,
// Content, Transform, Progression, Digest and Vender to a scene tree as
// autoloads (nodes living for the whole run) and builds a fresh game. Every
// singleton reaches the others through this object; scenes reach it through
// the tree with `Model::of(node)`.
#include <string>

#include "model/model_hooks.hpp"

namespace rudoz {

class Node;
class SceneTree;
class Globals;
class Content;
class Transform;
class Vender;
class Digest;
class Progression;

class Model {
public:
    // Installs the singletons (once per tree) and answers their model, which
    // lives as long as the tree's Globals.
    static Model& install(SceneTree& tree);
    // The model of the tree a node is in; nullptr outside a tree or before install.
    static Model* of(const Node& node);
    static Model* of(const SceneTree& tree);

    Globals& globals() { return *globals_; }
    Content& content() { return *content_; }
    Transform& transform() { return *transform_; }
    Vender& vender() { return *vender_; }
    Digest& digest() { return *digest_; }
    Progression& progression() { return *progression_; }
    const Globals& globals() const { return *globals_; }
    const Content& content() const { return *content_; }
    const Transform& transform() const { return *transform_; }
    const Vender& vender() const { return *vender_; }
    const Digest& digest() const { return *digest_; }
    const Progression& progression() const { return *progression_; }

    ModelHooks hooks;

private:
    friend class Globals;
    explicit Model(Globals& g) : globals_(&g) {}
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    Globals* globals_;
    Content* content_ = nullptr;
    Transform* transform_ = nullptr;
    Vender* vender_ = nullptr;
    Digest* digest_ = nullptr;
    Progression* progression_ = nullptr;
};

// The Globals of the tree a node is in; nullptr where `Model::of` has no model.
Globals* globals_of(const Node& node);
// The player's language for a node in the tree; English where there is no game.
std::string language_of(const Node& node);

}  // namespace rudoz
