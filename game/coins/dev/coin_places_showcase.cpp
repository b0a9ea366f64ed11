/*
 * Builds a running game from the root node's name, then opens the matching coin place through the
 * normal scene change. The name's prefix picks the place and the rest picks the state; a name
 * ending in "_night" takes the night setup. Record entries such as the tray or the clone queue are
 * written before the scene change, while button presses run from a 1.5 second timer, when the
 * place should be the current scene. Those timers capture the tree and copies, not this node.
 */
#include "game/coins/dev/coin_places_showcase.hpp"

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/widgets/item_gallery.hpp"
#include "game/cloner/clone_jobs.hpp"
#include "game/cloner/item_cloner.hpp"
#include "game/coins/coin_changer.hpp"
#include "game/coins/coin_merger.hpp"
#include "game/coins/raven_change.hpp"
#include "game/dev/showcase.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/vender.hpp"

namespace rudoz {

namespace {

// A week in: a purse of small coins, the young boy helped (the merger is open).
void lay_out_game(Model& m, bool night) {
    // The coins below 1000 are worth 2,461 here and the whole purse 3,461, so it covers a change
    // into 1000 but not one into 5000.
    showcase::lay_out_days_in(m, {{1, 9}, {5, 6}, {13, 4}, {10, 22}, {50, 7}, {100, 8}, {500, 2}, {1000, 1}}, 7,
                              night ? 175 : 40);
    showcase::unlock_npcs(m, {"oldwoman", "youngboy"});
}

}  // namespace

void CoinPlacesShowcase::ready() {
    Model* m = Model::of(*this);
    SceneTree* t = tree();
    if (!m || !t) {
        log_warning("coin places showcase: the game's singletons are not installed");
        return;
    }
    const std::string shot = name();
    lay_out_game(*m, shot.ends_with("_night"));
    if (shot.starts_with("merger_")) {
        if (shot != "merger_exchange") {
            // Seven 100s, three 500s and four 10s wait in the tray, worth 2,240; each of these
            // counts is under CoinMerger::MAX_DRAWN, so none of them goes undrawn.
            Dictionary tray = m->globals().get_coin_list();
            tray[Key(100)] = Variant(7);
            tray[Key(500)] = Variant(3);
            tray[Key(10)] = Variant(4);
            m->globals().game_data.set("merger_queue", Variant(tray));
        }
        m->globals().change_scene("game/coin_merger");
        // The actions wait for the place behind the fade; they belong to no
        // node, since this one leaves with the scene change.
        if (shot == "merger_exchange")
            t->after(1.5, [t] {
                if (CoinMerger* cm = showcase::current<CoinMerger>(t)) cm->_on_slot_pressed();
            });
        return;
    }
    if (shot.starts_with("raven_")) {
        Globals& g = m->globals();
        // "raven_change": an order of 5,000 yen placed yesterday, handed over.
        if (shot == "raven_change") raven::write_order(g.game_data, raven::Order{5000, m->progression().DAY});
        g.change_scene(CoinChanger::SCENE);
        t->after(1.5, [t, shot] {
            CoinChanger* rc = showcase::current<CoinChanger>(t);
            if (!rc) return;
            if (shot == "raven_change") {
                // The amount matches the order written before the scene change; this purse could
                // not have paid for it through change_money.
                rc->pending = true;
                rc->claim_change(5000);
                if (auto* anim = rc->get_node_as<AnimationPlayer>("change/Panel/Anim")) anim->play("show");
            } else if (shot == "raven_pressed") {
                rc->_on_raven_pressed();
            }
        });
        return;
    }
    if (shot.starts_with("cloner_")) {
        Globals& g = m->globals();
        g.game_data.set("inventory", Variant(showcase::new_items(
                                         *m, {"banana", "barbecue", "bottledeye", "grubsushi", "crumpledpaper", "banana"})));
        g.game_data.set("clone_unlock", Variant(true));
        // "cloner_running": a bottled eye a third of the way; "cloner_done": finished.
        if (shot != "cloner_open") {
            Variant job = cloner::make_job(m->vender().get_new_item("bottledeye"), 900.0);
            job.set("val", Variant(int64_t(shot == "cloner_done" ? 900 : 300)));
            // Replaces the whole queue, so this job is the only one in it.
            m->progression().cloner_queue = Variant(Dictionary{{"3600s1234", job}});
        }
        g.change_scene(ItemCloner::SCENE);
        if (shot == "cloner_open")
            t->after(1.5, [t] {
                ItemCloner* c = showcase::current<ItemCloner>(t);
                if (!c) return;
                c->_on_Tree_pressed();
                // Looked up only after the tree press; with no gallery or an empty one, nothing is
                // clicked.
                if (auto* g2 = c->get_node_as<ItemGallery>("ItemGallery"); g2 && !g2->cells().empty())
                    c->_on_ItemGallery_clicked(g2->cells().front(), g2->cells().front()->info);
            });
        return;
    }
    // Reached only when no prefix matched: a name such as "raven_x" still opens its place, without
    // an action or a warning.
    log_warning("coin places showcase: no state named " + shot);
}

}  // namespace rudoz
