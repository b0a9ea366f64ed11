#pragma once
// The developers' tools: the developer panel of the day overlay and the
// stand-alone developer scenes, registered by name for the scene files.

namespace rudoz {

void register_devtools_types();

}  // namespace rudoz
