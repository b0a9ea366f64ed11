/*
 * Works out which rows the Chinese tables must have, in which order and of what length, from
 * English's keys and the fixed lists kept here. Four runs of added item codes are the common
 * source: item_order weaves them in among English's keys, while extra_run and extra_item_codes
 * tell which codes are added ones. The remaining functions give the keys and sizes of the remark
 * lists and the keys of the interface texts. The checks in text/chinese_check.cpp measure the
 * tables against these results, so a change here changes which tables pass. The lists are built on
 * first use and stay constant.
 */
#include "text/chinese_layout.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace rudoz::chinese {

namespace {

using Codes = std::vector<std::string>;

// Takes n from 1 to 4 and does not check it. The 0 that extra_run returns for a code outside the
// runs must not be passed on, as it would index before the array. The reference stays valid until
// the program ends, so callers may keep it or take iterators from it.
const Codes& run(int n) {
    // The order inside a run is the order of the rows in both item tables, so moving a code moves
    // the row that is expected. A code belongs in one run only: extra_run stops at the first
    // match, and a repeat would make item_order ask for the same key twice. The one-line dialogues
    // among these rows are also counted in check_item_table, so its number has to follow changes
    // made here.
    static const Codes runs[4] = {
        // Before the second bottled-fetus stage.
        {"bottleofroaches", "bottleoflice", "friedspiders", "tarantulaburger", "ratfetussoup", "devilfood1",
         "devilfood2", "devilfood3", "devilfood4", "devilfood5", "angelicfood1", "angelicfood2", "angelicfood3",
         "angelicfood4", "angelicfood5"},
        // After the crumpled paper.
        {"onekettlecorn", "twokettlecorn", "threekettlecorn", "fourkettlecorn", "fivekettlecorn", "sixkettlecorn",
         "sevenkettlecorn", "eightkettlecorn", "ninekettlecorn", "tenkettlecorn", "fiftykettlecorn",
         "hundredkettlecorn", "fivehundredkettlecorn", "thousandkettlecorn", "adobongbaboy"},
        // After the banana, before the cookie.
        {"bicolexpress",
         "menudo",
         "pancitcanton",
         "pares",
         "sisig",
         "turon",
         "tallbluesoda",
         "tallcrimsonsoda",
         "tallgreensoda",
         "tallpinksoda",
         "tallrainbowsoda",
         "tallvioletsoda",
         "tallyellowsoda",
         "dreaminkjelly",
         "glyphpressedbiscuit",
         "languageloaf",
         "thoughtwafer",
         "abyssaltendonjerky",
         "deeponecluster",
         "selfhealingmeatstrip",
         "shoggothproteinslab",
         "chronoresidue",
         "spacetimegel",
         "voidnutrientmist",
         "yogfluidsuspension"},
        // After the cookie: anomalous foods, street foods and bananas, odd goods, bare drinks.
        {"bigredpill",
         "coarsecookie",
         "finecookie",
         "regensteak5",
         "regensteak20",
         "regensteak40",
         "regensteak70",
         "regensteak100",
         "roughcookie",
         "scp_049",
         "scp_058",
         "scp_079",
         "scp_096",
         "scp_131",
         "scp_1471",
         "scp_173",
         "scp_3000",
         "scp_407",
         "scp_417",
         "scp_610",
         "scp_999",
         "unknownflavorcube",
         "veryfinecookie",
         "adobongkangkong",
         "betamax",
         "bluebanana",
         "fishball",
         "greenbanana",
         "infestedbanana",
         "karekare",
         "kwekkwek",
         "mushroombloombanana",
         "pinkbanana",
         "plastictoybanana",
         "radioactivebanana",
         "rottenbanana",
         "airtightblueplasticbag",
         "americanaircan",
         "baconshirt",
         "beefcan",
         "beeswaxhexprism",
         "blastocola",
         "bluegoldcardboardbox",
         "cannabisleaf",
         "caramelizedtarantula",
         "cardboardbox",
         "cokepsizero",
         "colonelfrostyicecream",
         "consumebottle",
         "dantesbiscuits",
         "drinkcan",
         "emptybluepackage",
         "energygas",
         "fairyfairycoins",
         "foodcan",
         "fruitsoftheloom",
         "hairlessguineapig",
         "hardtack",
         "humanbreastmilk",
         "humanteethbag",
         "largerthannormalcan",
         "mandelbrotchen",
         "maxwellcoffee",
         "nuclearwastebag",
         "pickledumbilicalcords",
         "radioactiveorangebox",
         "redmushroom",
         "reversetempcreampuff",
         "rubikscandycube",
         "sculpturalcandy",
         "smallcylinder",
         "soundbites",
         "suppository",
         "thiotimolinecookies",
         "unknown",
         "unlabeledcan",
         "xtremechips",
         "mintfish",
         "pineapplegrenade",
         "tasteme",
         "whitecellophaneenvelope",
         "gardenofedenapple",
         "goldenapple",
         "blueyellowmetal",
         "cumbersomesoda",
         "agentorangesherbet",
         "shampoo",
         "acid",
         "affogato",
         "alcohol",
         "americano",
         "apple",
         "asphalt",
         "beer",
         "bile",
         "blackcoffee",
         "brandy",
         "cancer",
         "cappuccino",
         "carbon",
         "coffee",
         "coldbrew",
         "detergent",
         "emotion",
         "energy",
         "espresso",
         "flatwhite",
         "frappe",
         "fuel",
         "glass",
         "glue",
         "gold",
         "honey",
         "ink",
         "knowledge",
         "latex",
         "lava",
         "lemonade",
         "light",
         "macchiatos",
         "margarita",
         "mercury",
         "metal",
         "milk",
         "milkshake",
         "mocha",
         "mojito",
         "mud",
         "music",
         "nitrogen",
         "nitroglycerin",
         "perfume",
         "pesticide",
         "plastic",
         "poison",
         "saliva",
         "shadow",
         "smoothie",
         "soap",
         "soju",
         "sperm",
         "sweat",
         "syrup",
         "tar",
         "tea",
         "tears",
         "tequila",
         "venom",
         "vinegar",
         "vodka",
         "wax",
         "whiskey",
         "wine"},
    };
    // Runs are numbered from 1 so that 0 is free to mean "none" in extra_run.
    return runs[n - 1];
}

// Adds to the end and keeps the order. The two lists must be different objects, because inserting
// a vector's own range into itself is not allowed.
void append(Codes& out, const Codes& more) { out.insert(out.end(), more.begin(), more.end()); }

}  // namespace

// The four runs joined in table order, without the English rows that stand between them. The first
// three hold 15, 15 and 25 codes, so the second starts at index 15, the third at 30 and the fourth
// at 55.
const std::vector<std::string>& extra_item_codes() {
    // The lambda runs once, on the first call; later calls return the same list.
    static const Codes all = [] {
        Codes c;
        for (int n = 1; n <= 4; ++n) append(c, run(n));
        return c;
    }();
    return all;
}

// Gives the number of the run that holds the code, or 0 for a code that is in none of them:
// "turon" gives 3, "banana" gives 0. check_item_table only asks whether the result is above 0. The
// match is exact, capitals included.
int extra_run(const std::string& code) {
    // Each step searches a run from front to back. Both calls of run(n) return the same object,
    // which is what allows the iterators to be compared.
    for (int n = 1; n <= 4; ++n)
        if (std::find(run(n).begin(), run(n).end(), code) != run(n).end()) return n;
    return 0;
}

// Copies English's keys in their order and inserts the added runs beside four landmark keys. For
// the keys "banana", "1_1cookie", "x" the result is "banana", the 25 codes of run 3, "1_1cookie",
// run 4, "x". A run enters only when its landmark is met, so renaming one of those keys in English
// means renaming it here as well.
std::vector<std::string> item_order(const std::vector<std::string>& english_keys, bool descriptions) {
    Codes out;
    for (const auto& k : english_keys) {
        // Dropped from its English place because it is put back after the banana. Without this
        // line the cookie would be listed twice.
        if (k == "1_1cookie") continue;
        // Stands before the push_back, since this run goes in front of its landmark; the others
        // follow theirs.
        if (k == "bottledfetus2") append(out, run(1));
        out.push_back(k);
        // Stands after the push_back, so that the kettle corn rows come behind the paper.
        if (k == "crumpledpaper") append(out, run(2));
        // Only the descriptions carry a second row under the other spelling. It is not part of a
        // run, so extra_run gives 0 for it and check_item_table compares it with English's row
        // instead of treating it as an added one.
        if (k == "starsucskfrappe" && descriptions) out.push_back("starsucksfrappe");
        // The cookie divides the two runs, so these three steps must stay in this order.
        if (k == "banana") {
            append(out, run(3));
            out.push_back("1_1cookie");
            append(out, run(4));
        }
    }
    return out;
}

// The two added keys go after all of English's, wherever its other alien keys stand. remark_count
// must know their sizes too: alien4 takes the usual 10, alien5 has an entry of its own.
std::vector<std::string> remark_keys(const std::vector<std::string>& english_keys) {
    Codes out = english_keys;
    out.push_back("alien4");
    out.push_back("alien5");
    return out;
}

// The number of lines a key's list must have: 10 unless the map below names another. An unknown
// key also gives 10 and is not an error here; check_remarks has the keys checked separately.
int remark_count(const std::string& key) {
    // Four lists are one line short, three are one line over, and healthy0 has 179 more than
    // usual. Over n keys, with all eight of these among them, the sum is 10 * n + 178. It has to
    // agree with REMARK_TOTAL, which check_remarks compares with the lines it counts, so changing
    // an entry means changing that constant.
    static const std::map<std::string, int> special = {{"healthy0", 189},  {"healthy1", 9}, {"leech1", 9},
                                                       {"vampire1", 9},    {"alien1", 9},   {"liquid1", 11},
                                                       {"centipede4", 11}, {"alien5", 11}};
    // The map is const, so it is searched with find; operator[] would need to insert the missing
    // key.
    auto it = special.find(key);
    return it == special.end() ? 10 : it->second;
}

// Names that read the same in Chinese. check_ui_refs requires the value of such a row to equal its
// key and then skips the other tests, among them the one for Chinese characters.
const std::vector<std::string>& ui_ref_identity_keys() {
    // Each of these is also in the fixed list of ui_ref_keys, and a new one has to be in that list
    // or among the titles to be expected at all. "STEAM" is absent because its value differs from
    // its key in capitals; check_ui_refs handles it by itself.
    static const Codes keys = {"Itch",     "Google Play", "SCP-049",  "SCP-058", "SCP-079", "SCP-096", "SCP-131",
                               "SCP-1471", "SCP-173",     "SCP-3000", "SCP-407", "SCP-417", "SCP-610", "SCP-999"};
    return keys;
}

// Gives the keys that the ui_refs table must hold: the fixed texts first, then the catalogue
// titles that are not among them. The result depends on the titles passed in, so it is built anew
// on each call, while the fixed part is built once.
std::vector<std::string> ui_ref_keys(const std::vector<std::string>& catalogue_titles) {
    // A key is the whole English text, with its blanks, line breaks, markup and spelling: "AUDIO"
    // without its six trailing spaces would be another row. check_like_key takes the blanks and
    // markup expected of the translation from here, so editing a key changes what its value must
    // look like. Long texts run over two literals that the compiler joins. A comma forgotten
    // between two entries would join them in the same way, into one key that no row has.
    static const Codes fixed = {
        // Inventory prompts.
        "Do you want to trade this?", "Do you want to give this?", "Do you want to drink this?",
        "Do you want to eat this?",
        // Places.
        "The Machine", "Mall Entrance", "Main Street", "Busy Street", "Empty Street", "Dark Street", "Nightclub",
        "Apartment", "Mall", "Coin Merger", "Mysterious Tree", "Furthest Street",
        // Game prompts.
        "YOU DIED DUE TO STARVATION!", "Starving Man died due to starvation...",
        "Are you sure you want to return to Main Menu?",
        "The Police suddenly arrived! You have been caught, it's game over!", "The Police might be arriving...",
        "The Police are on their way", "The Police is really close!", "The Police has caught you! It's game over!",
        "How are you doing, ma?", "Give this item to your mother?", "You can't interact with this npc today.",
        "You already stolen from him today.",
        "Starting a new game will delete your current save file.\nAre you sure you want to start a new game?",
        // Confirm-box and action labels.
        "Yes", "No", "YES", "NO", "Confirm", "Decline", "Wrap up & leave", "Stay a little more", "Okay", "Wrap up",
        "Map", "Inventory", "Try Again...", "Take it", "Leave it",
        // Main menu.
        "New Game", "Continue", "Gallery", "Food", "Form", "Settings", "Credits", "Quit",
        // Platforms popup.
        "AVAILABLE ON", "STEAM", "DOWNLOAD ON", "Itch", "GET IT ON", "Google Play", "VISIT OUR", "Website",
        "We are now available on other platforms!\n[color=#fd4099]Check us on Steam, GooglePlay, Itch and our Website!",
        "READ", "HIDE",
        // Settings.
        "Save & Close", "GAME SETTINGS", "Customize audio and display settings for ideal gaming experience.",
        "AUDIO      ", "Master Volume", "Background Music", "Sound Effects", "Text Speed", "VIDEO      ", "Window Mode",
        "Resolution",
        // Name tags.
        "Stefano", "Landlord", "Crippled Man", "Old Woman", "Husband", "Starving Man", "Young Boy", "Eve", "Rat", "Dog",
        "Pigeon", "Cat",
        // Coin-hint note pieces.
        "Day %s", "\n\nHey! \n\nYou may try these coin combinations:\n",
        "\nI find these ones particularly intriguing!\n\n~Sophia",
        "\nI find these ones particularly interesting!\n\n~Sophia",
        "\nI find these ones particularly satisfying!\n\n~Sophia",
        "\nI find these ones particularly gratifying!\n\n~Sophia",
        "\nI find these ones particularly consuming!\n\n~Sophia",
        // Slideshow, pause menu, save notice, duration units.
        "SKIP", "NEXT", "Resume", "Main Menu", "- PAUSED - ", "Save updated!", " hrs", " mins", " secs",
        // Map, galleries, consumption panel.
        "Open Paper", "Locked", "Food Index", "Consumed", "DIGESTION", "CONSUMPTION", "Give", "Consume", "Inspect",
        "Discard", "Take money", "Hunger  Rate \nThirst Rate\nDigestion Rate\nAbsorption Rate",
        // Ratings.
        "TOXIC", "SICKLY", "NASTY", "NONE", "AWFUL", "BAD", "POOR", "DECENT", "GOOD", "HEAVY", "ULTRA",
        // Starvation ending.
        "YOU STARVED TO DEATH", "No One Helped",
        "Hunger hollowed you out day by day. Your body finally gave in, unnoticed and unmourned. The city continued "
        "on as if you were never there.",
        // Unlock notices.
        "New Area Unlocked :", "New Route Unlocked :",
        // Route names.
        "healthy", "liquid", "unhealthy", "parasite", "anomaly", "anorexia", "centipede", "leech", "fetus", "default",
        "alien", "rot", "vampire", "angel", "devil", "vermin", "shoggoth", "necro", "outer",
        // Disruption widget.
        "Location:", "DAY ", "Dark",
        "The known or potential disruption is negligible and poses no meaningful risk to individuals, systems, or "
        "reality.",
        "Vlam", "The known or potential disruption is limited and may affect a small, localized group of individuals.",
        "Keneq",
        "The known or potential disruption may impact a population on the scale of a city or comparable urban area.",
        "Ekhi",
        "The known or potential disruption extends across regions or nations and may destabilize large-scale "
        "systems.",
        "Amida", "The known or potential disruption threatens the stability of the entire world.", "Obscurum",
        "The known or potential disruption transcends the entire universe and may propagate across multiple "
        "dimensions or timelines.",
        // Titles of items the catalogue does not hold.
        "Tarantula Burger", "Ratspawn Soup", "Fried Spiders", "Bottle of Cockroaches", "Bottle of Lice", "Grape-grape",
        "Demon Spawn", "Devil's Fruit", "Hell Fungus", "Satan's Brain", "Ophanim Jelly", "God's Fruit",
        "Seraphim Cream", "Cherub Cake", "Heaven Puddings", "One Kettle Corn", "Two Kettle Corn", "Three Kettle Corn",
        "Four Kettle Corn", "Five Kettle Corn", "Six Kettle Corn", "Seven Kettle Corn", "Eight Kettle Corn",
        "Nine Kettle Corn", "Ten Kettle Corn", "Fifty Kettle Corn", "Hundred Kettle Corn", "Five Hundred Kettle Corn",
        "Thousand Kettle Corn", "Adobong Baboy", "Bicol Express", "Menudo", "Pancit Canton", "Pares", "Sisig", "Turon",
        "Tall Blue Soda Can", "Tall Crimson Soda Can", "Tall Green Soda Can", "Tall Blue Pink Can",
        "Tall Rainbow Soda Can", "Tall Violet Soda Can", "Tall Yellow Soda Can", "Dream Ink Jelly",
        "Glyph Pressed Biscuit", "Language Loaf", "Thought Wafer", "Abyssal Tendon Jerky", "Deep One Roe Cluster",
        "Self Healing Meat Strip", "Shoggoth Protein Slab", "Chrono Residue", "Spacetime Gel", "Void Nutrient Mist",
        "Yog Fluid Suspension", " 1:1 Cookie", "Big Red Pill", "Coarse Cookie", "Fine Cookie", "Regen Steak",
        "Rough Cookie", "SCP-049", "SCP-058", "SCP-079", "SCP-096", "SCP-131", "SCP-1471", "SCP-173", "SCP-3000",
        "SCP-407", "SCP-417", "SCP-610", "SCP-999", "Unknown Flavor Cube", "Very Fine Cookie", "Adobong Kangkong",
        "Betamax", "Blue Banana", "Fish Ball", "Green Banana", "Infested Banana", "Kare-kare", "Kwek-kwek",
        "Mushroom Bloom Banana", "Pink Banana", "Plastic Toy Banana", "Radioactive Banana", "Rotten Banana",
        "Air Tight Blue Plastic Bag", "American Air Can", "Bacon Shirt", "Beef Can", "Bees Wax Hex Prism", "Blast Cola",
        "Blue Gold Card Board Box", "Cannabis Leaf", "Caramelized Tarantula", "Cardboard Box", "Cokepsi Zero",
        "Consume Bottle", "Dantes Biscuits", "Drink Can", "Empty Blue Package", "Energy Gas", "Fairy Alchemy Coins",
        "Food Can", "Fruits of the Loom", "Hairless Guineapig", "Hard Tack", "Human Breast Milk", "Human Teeth Bag",
        "Larger than Normal Can", "Mandel Brotchen", "Maxwell Coffee", "Nuclear Waste Bag", "Pickled Umbilical Cord",
        "Radioactive Orange Box", "Red Mushroom", "Reverse Temp Creampuff", "Rubiks Candy Cube", "Sculptural Candy",
        "Small Cylinder", "Sound Bites", "Suppository", "Thiotimoline Cookies", "Unknown", "Unlabled Can",
        "Xtreme Chips", "Mint Fish", "Pineapple Grenade", "Taste Me", "White Cellophane Envelope",
        "Garden of Eden Apple", "Golden Apple", "Magical Flashing Bug Juice", "Cumbersome Soda", "Agent Orange Sherbet",
        // Drinks.
        "Bottle of Acid", "Bottle of Affogato", "Bottle of Alcohol", "Bottle of Americano", "Bottle of Apple Drink",
        "Bottle of Asphalt", "Bottle of Beer", "Bottle of Bile", "Bottle of Black Coffee", "Bottle of Brandy",
        "Bottle of Cancer", "Bottle of Cappuccino", "Bottle of Carbon", "Bottle of Coffee", "Bottle of Cold Brew",
        "Bottle of Detergent", "Bottle of Emotion", "Bottle of Energy Drink", "Bottle of Espresso",
        "Bottle of Flat White", "Bottle of Frappe", "Bottle of Fuel", "Bottle of Glass", "Bottle of Glue",
        "Bottle of Gold", "Bottle of Honey", "Bottle of Ink", "Bottle of Knowledge", "Bottle of Latex",
        "Bottle of Latte", "Bottle of Lava", "Bottle of Lemonade", "Bottle of Light", "Bottle of Macchiatos",
        "Bottle of Margarita", "Bottle of Mercury", "Bottle of Metal", "Bottle of Milk", "Bottle of Milkshake",
        "Bottle of Mocha", "Bottle of Mojito", "Bottle of Mud", "Bottle of Music", "Bottle of Nitrogen",
        "Bottle of Nitroglycerin", "Bottle of Perfume", "Bottle of Pesticide", "Bottle of Plastic", "Bottle of Poison",
        "Bottle of Saliva", "Bottle of Shadow", "Bottle of Shampoo", "Bottle of Smoothie", "Bottle of Soap",
        "Bottle of Soju", "Bottle of Sperm", "Bottle of Sweat", "Bottle of Syrup", "Bottle of Tar", "Bottle of Tea",
        "Bottle of Tears", "Bottle of Tequila", "Bottle of Venom", "Bottle of Vinegar", "Bottle of Vodka",
        "Bottle of Wax", "Bottle of Whiskey", "Bottle of Wine"};
    // A copy, because the fixed list is shared by all calls and must not collect titles.
    Codes out = fixed;
    // Starts out with the fixed texts, so a title that is already among them is not added again.
    // It serves only to find repeats; the order of the result comes from the vector.
    std::set<std::string> seen(out.begin(), out.end());
    // insert reports whether the title was new, which drops repeats within the catalogue as well.
    // Given the titles "A", "A", " Regular Cookie" and "Turon", only one "A" is added: the cookie,
    // matched with its leading blank, is left out by name, and "Turon" is a fixed text.
    for (const auto& t : catalogue_titles)
        if (t != " Regular Cookie" && seen.insert(t).second) out.push_back(t);
    // check_ui_refs also compares the size of the table with UI_REF_COUNT. A table with exactly
    // these keys passes only if that constant equals the length of this list, so a new text or a
    // new catalogue title means raising it.
    return out;
}

}  // namespace rudoz::chinese
