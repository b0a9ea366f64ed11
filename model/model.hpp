#pragma once
// One complete set of the rules singletons, wired to each other: what the
// game's autoloads hold for the whole run, and what a test builds in one line.
#include <memory>

#include "model/model_hooks.hpp"

namespace rudoz {

class Globals;
class Content;
class Transform;
class Vender;
class Digest;
class Progression;

class Model {
public:
    // Creates the singletons, then builds a fresh game record (reset_data).
    Model();
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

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
    std::unique_ptr<Globals> globals_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<Transform> transform_;
    std::unique_ptr<Vender> vender_;
    std::unique_ptr<Digest> digest_;
    std::unique_ptr<Progression> progression_;
};

}  // namespace rudoz
