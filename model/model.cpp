/*
 * Creates the rules singletons as autoloads, ties them to one model and finds that model again
 * from a tree or a node. Every lookup goes through the tree's Globals autoload, so without it the
 * answer is a null pointer, or English for the language.
 */
#include "model/model.hpp"

#include <memory>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

Model& Model::install(SceneTree& tree) {
    if (Model* existing = of(tree)) {
        log_error("the rules singletons are installed already");
        return *existing;
    }
    // Globals comes first because the others take its model in their constructors. The model's
    // pointers fill one by one, so a constructor must not reach for a singleton added after it;
    // such work belongs in `on_create`.
    Globals* g = tree.add_autoload("Globals", std::make_unique<Globals>());
    Model& m = g->model();
    m.content_ = tree.add_autoload("Content", std::make_unique<Content>(m));
    m.transform_ = tree.add_autoload("Transform", std::make_unique<Transform>(m));
    m.progression_ = tree.add_autoload("Progression", std::make_unique<Progression>(m));
    m.digest_ = tree.add_autoload("Digest", std::make_unique<Digest>(m));
    m.vender_ = tree.add_autoload("Vender", std::make_unique<Vender>(m));
    // What each singleton does on creation, once all of them exist.
    m.content_->on_create();
    m.transform_->on_create();
    m.progression_->on_create();
    m.digest_->on_create();
    m.vender_->on_create();
    // Runs last, when every singleton has finished its `on_create`.
    g->reset_data();
    return m;
}

Model* Model::of(const SceneTree& tree) {
    Globals* g = tree.autoload<Globals>("Globals");
    return g ? &g->model() : nullptr;
}

Model* Model::of(const Node& node) { return node.tree() ? of(*node.tree()) : nullptr; }

Globals* globals_of(const Node& node) {
    Model* m = Model::of(node);
    return m ? &m->globals() : nullptr;
}

std::string language_of(const Node& node) {
    const Globals* g = globals_of(node);
    return g ? g->language : "eng";
}

}  // namespace rudoz
