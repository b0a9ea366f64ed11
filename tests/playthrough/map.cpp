// The street map, the hub between the places: reached by the HUD's map button
// (or a street's wrap-up), left by pressing an open area.
#include "game/hud/hud.hpp"
#include "game/map/map_areas.hpp"
#include "model/begging.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

std::vector<std::string> open_areas(Driver& d) {
    const Variant& other = d.model().progression().other_data;
    return map::unlocked_areas(other.is_dict() ? other[facts::MAP_UNLOCKS] : Variant());
}

namespace {

// The root name of the scene an area leads to.
std::string arrival_of(Driver& d, const std::string& area) {
    if (area == "machine") return "mainscene";
    if (area == "apartment") return "outdoor";
    if (area == "coinmerge") return "CoinMerger";
    if (area == "everythingtree") return d.record()["clone_unlock"].as_bool() ? "everythingtree" : "entrancegate";
    return area;
}

}  // namespace

std::vector<std::string> open_streets(Driver& d) {
    std::vector<std::string> out;
    for (const std::string& a : open_areas(d))
        if (begging::is_street(a)) out.push_back(a);
    return out;
}

bool go_to(Driver& d, const std::string& area) {
    d.read_talks();
    if (d.scene_name() != "map") {
        Hud* hud = find_node<Hud>(d.scene());
        if (!hud) {
            d.fail("no HUD to reach the map from");
            return false;
        }
        // The machine's map button, or the streets' and rooms' second one.
        auto* button = hud->get_node_as<Control>("Map/map");
        if (!button || !button->is_visible_in_tree()) button = hud->get_node_as<Control>("Map/map2");
        d.click(button);
        if (d.settle() != "map") {
            d.fail("the HUD's map button leads to " + d.scene_name());
            return false;
        }
        d.visited("map");
    }
    if (!map::is_open(open_areas(d), area)) {
        d.fail("the area " + area + " is not open");
        return false;
    }
    d.click("map_area/" + area);
    const std::string expected = arrival_of(d, area);
    const std::string reached = d.settle();
    if (reached != expected) {
        d.fail("the map's " + area + " leads to " + reached);
        return false;
    }
    d.visited(area);
    return true;
}

}  // namespace rudoz::playthrough
