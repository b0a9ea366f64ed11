#pragma once
// Registers the node types of the shared panels: coins, the coin slot panel,
// the exchange popup, the wallet view, item nodes and the item viewer.
namespace rudoz {

void register_widget_types();

}  // namespace rudoz
