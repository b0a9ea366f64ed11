#pragma once
// Registers the shell's node types and scene classes (and the engine stand-ins
// they build on) for scene files. Safe to call twice.
namespace rudoz {
void register_shell_types();
}
