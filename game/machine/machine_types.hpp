#pragma once
// Registers the scene classes of the vending machine and the street map.
namespace rudoz {

void register_machine_types();

}  // namespace rudoz
