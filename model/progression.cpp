// Progression: the singleton node with its timers. The difficulty curve, the
// notes and the progress block are in progress_block.cpp.
#include "model/progression.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "model/coin_amount_list.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

Progression::Progression(Model& model) : Node("Progression"), model_(model) {
    day_timer_ = make_child<Timer>("DayTimer");
    day_timer_->timeout.connect(this, &Progression::_on_day_timer_timeout);
    anti_disrupt_ = make_child<Timer>("AntiDisrupt");
    anti_disrupt_->timeout.connect(this, &Progression::_on_AntiDisrupt_timeout);
    progress_timer_ = make_child<Timer>("Timer");
    progress_timer_->timeout.connect(this, &Progression::_on_timer_timeout);
    static_timer_ = make_child<Timer>("StaticTimer");
    static_timer_->timeout.connect(this, &Progression::_on_static_timer_timeout);
    darray = reset_darrays();
    notes = reset_notes();
    default_notes.set("notes", Dictionary{});
    other_data = reset_other_data();
    cloner_queue = Variant(Dictionary{});
}

void Progression::on_create() {
    // The first drift comes after 5 s, the following ones every 3 s.
    anti_disrupt_->start(5.0);
    anti_disrupt_->set_wait_time(3.0);
    day_timer_->start(1.0);
    progress_timer_->start(1.0);
    static_timer_->start(1.0);
    darray = reset_darrays();
}

void Progression::_on_timer_timeout() {
    if (model_.globals().active) update_progress();
}

}  // namespace rudoz
