#pragma once
// Registers the node types of the shared panels: coins, the coin slot panel,
// the exchange popup, the wallet view, item nodes and the item viewer, and the
// inventory screens (consumption panel, pager, food viewer, digestion list).
namespace rudoz {

void register_widget_types();

}  // namespace rudoz
