#pragma once
// The tray of a machine that drops items (the vending machine, the coffee
// machine): an item node drops as every tray's drop does (`drop_into_tray`:
// between the markers "Start" and "End", falling to "Bottom"), at scale 0.7 and
// a slight random tilt, and once landed joins the queue of items that can be
// claimed, oldest first, and plays "shake". The machine keeps the records in
// its own saved queue; the tray only holds the nodes.
#include <functional>
#include <string>
#include <vector>

#include "engine/node_ref.hpp"
#include "engine/variant.hpp"
#include "game/machine/tray.hpp"

namespace rudoz {

class Node;
class Rng;
class SnackItem;

class ItemTray {
public:
    static constexpr double FALL_SECONDS = machine::TRAY_FALL_SECONDS;
    static constexpr double ITEM_SCALE = 0.7;
    static constexpr double TILT_DEGREES = 10.0;

    // `host` is the machine's scene root, `path` the tray under it.
    ItemTray(Node& host, std::string path) : host_(&host), path_(std::move(path)) {}

    Node* node() const;
    // Drops the record's item node; null (one log line) when none can be made.
    SnackItem* drop(const Variant& record, Rng& rng);
    // The oldest landed item, taken out of the queue; null when none has landed.
    SnackItem* take_oldest();
    // Items that have landed and wait to be claimed.
    size_t landed();
    // Called with each item as it lands.
    std::function<void(SnackItem*)> on_landed;

private:
    void prune();
    Node* host_;
    std::string path_;
    std::vector<NodeRef<SnackItem>> queue_;
};

// The girl takes a claimed item: its record leaves the machine's saved queue
// `saved` for the game record's inventory, and its code joins the foods she has
// ever claimed ("save_items").
void claim_record(Variant& game_data, Variant& saved, const Variant& record);

}  // namespace rudoz
