#pragma once
// Registers the galleries' scene classes with the node type registry.
namespace rudoz {

void register_gallery_types();

}  // namespace rudoz
