#pragma once
// Registers the stand-ins for platform facilities (skeleton sprites, video,
// particles, hover outlines) as node types for scene files. Safe to call twice.
namespace rudoz {
void register_standin_types();
}
