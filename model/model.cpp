#include "model/model.hpp"

#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

Model::Model() {
    globals_ = std::make_unique<Globals>(*this);
    content_ = std::make_unique<Content>(*this);
    transform_ = std::make_unique<Transform>(*this);
    digest_ = std::make_unique<Digest>(*this);
    vender_ = std::make_unique<Vender>(*this);
    progression_ = std::make_unique<Progression>(*this);
    transform_->get_active_form_key();
    globals_->reset_data();
}

Model::~Model() = default;

}  // namespace rudoz
