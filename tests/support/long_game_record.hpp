/*
 * Fills one nested Dictionary from fixed tables and plain arithmetic on the loop index, with no
 * clock and no random numbers, so the same arguments give the same record each time. The three
 * counts set the size of the inventory, the food queue and the notes; the other parts keep their
 * size. The parts are built first and joined in the Dictionary returned at the end.
 */
#pragma once
// A save record shaped like one from a long game: by default 200 inventory item
// records, 30 foods digesting with their pictures, 100 notes. Built from Variants only,
// so format tests and benchmarks need none of the rules model.
#include <string>

#include "engine/variant.hpp"

namespace rudoz::test_support {

inline Variant long_game_record(int items = 200, int foods = 30, int note_count = 100) {
    const char* codes[] = {"barbecue", "apple", "mouldy_bread", "eyeball_soup", "tapeworm_jelly", "milk",
                           "fetus_candy", "rotten_egg", "leech_noodles", "blood_orange", "crumpled_paper", "ice"};
    const char* routes[] = {"healthy", "unhealthy", "liquid",  "parasite", "anomaly", "anorexia", "centipede",
                            "leech",   "fetus",     "default", "alien",    "rot",     "vampire"};
    // The 12 must match the length of codes. Larger indexes wrap round: code(14) is codes[2],
    // "mouldy_bread".
    auto code = [&](int i) { return std::string(codes[i % 12]); };

    Dictionary digest{{"hunger_val", 412}, {"thirst_val", 97}, {"maxval_bonus", 30}, {"rate", 1.25}};
    Dictionary queue;
    for (int i = 0; i < foods; ++i) {
        // The first food gets "100s284911277", from 100, 2849112 and 77. The leading 100 + i keeps
        // the ids distinct. The product is an int, which holds it for up to 753 foods.
        std::string id = std::to_string(100 + i) + "s" + std::to_string(2849112 * (i + 1)) + std::to_string(77 + i);
        queue.set(id, Dictionary{{"tick", 1}, {"current", i * 7}, {"itemcode", code(i)}, {"rate", 1.0},
                                 {"maxvalue", 120 + i}, {"hungerrate", 0.35 + i / 100.0}, {"thirstrate", -0.1},
                                 {"texture", ResourceRef{"items/" + code(i)}}});
    }
    Dictionary counters;
    for (int r = 0; r < 13; ++r) counters[routes[r]] = r * 11;
    Dictionary dynamic_list, foodcount;
    for (int i = 0; i < 12; ++i) {
        dynamic_list[code(i)] = 100 + i * 13;
        foodcount[code(i)] = Dictionary{{"count", i % 3}, {"max", 3}};
    }
    Array notes;
    for (int i = 0; i < note_count; ++i) {
        // The quotes and the line break in the text make a writer escape them in each note.
        notes.push_back(Dictionary{{"text", "Note " + std::to_string(i) + ": the machine hums \"hungry\"\nat night."},
                                   {"seen", i % 2 == 0}, {"pos", Variant::array({i * 9.5, 40.0 + i})}});
    }
    Array inventory;
    for (int i = 0; i < items; ++i) {
        Dictionary extras;
        // Most items keep an empty extras. Of the default 200, 12 get a day and 9 a note, with
        // item 0 getting both, so 20 have entries.
        if (i % 17 == 0) extras["day"] = i / 17;
        if (i % 23 == 0) extras["note"] = "stains of something sweet";
        inventory.push_back(Variant::array({100 + i % 50, code(i), extras}));
    }
    // The keys are ints, not strings, and 13 is listed before 10, out of numeric order.
    Dictionary wallet{{1, 3}, {5, 2}, {13, 0}, {10, 4}, {50, 1}, {100, 7}, {500, 0},
                      {1000, 1}, {5000, 0}, {10000, 0}, {50000, 0}};
    Dictionary main{{"wallet", wallet},
                    {"inventory", inventory},
                    {"curr_loc", "game/map_scene"},
                    {"seed", 48213377},
                    {"tutokeys_done", Variant::array({"insert", "eat", "disruptguide1"})},
                    {"npc_hunger", Dictionary{{"youngboy", 40}, {"oldwoman", 12}}},
                    {"npc_thirst", Dictionary{{"youngboy", 8}, {"oldwoman", 0}}},
                    {"begging_box_available", true}};
    Dictionary progress{{"value", 1834.5}, {"tier", "tier3"}, {"notes", notes}, {"day", 41},
                        {"dayval", 173}, {"darray", Array{}}, {"other_data", Dictionary{{"earned", 98110}}},
                        {"cloner_queue", Array{}}};
    return Dictionary{{"digest_data", digest},       {"queue_data", queue},
                      {"form_counter", counters},    {"current_form", "vampire4"},
                      {"npc_counter", Dictionary{{"youngboy", Dictionary{{"healthy", 3}}}}},
                      {"npc_curr_form", Dictionary{{"youngboy", "healthy1"}}},
                      {"dynamic_list", dynamic_list}, {"foodcount_perday", foodcount},
                      {"progress", progress},        {"main", main},
                      {"time", "MAR-5-2026-14-7-9"}};
}

}  // namespace rudoz::test_support
