#pragma once
// Registers the begging streets' scene script (once; later calls do nothing).
namespace rudoz {
void register_street_types();
}
