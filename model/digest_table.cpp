// How every food digests: ticks it lasts in the stomach, then thirst and hunger
// points it gives per tick while it lasts. Grouped by price.
#include "model/item_tables.hpp"

namespace rudoz::tables {

// clang-format off
const std::array<DigestEntry, ITEM_COUNT> DIGEST_ITEMS = {{
    // 1 yen
    {"crumpledpaper", {120, 0, 0}}, {"singleappleseed", {1, -1, 1}},
    // 2 to 10 yen
    {"twoappleseeds", {2, -1, 1}}, {"threeappleseeds", {3, -1, 1}}, {"fourappleseeds", {4, -1, 1}},
    {"fiveappleseeds", {5, -1, 1}}, {"sixappleseeds", {6, -1, 1}}, {"sevenappleseeds", {7, -1, 1}},
    {"eightappleseeds", {8, -1, 1}}, {"nineappleseeds", {9, -1, 1}}, {"tenappleseeds", {10, -1, 1}},
    // 50 yen
    {"fiftyappleseeds", {20, -1, 1}}, {"alieninsect", {20, -2, 3}}, {"bagofleeches", {20, 2, 2}},
    {"bluecheese", {20, 1, 1}}, {"bottledoil", {20, 3, -1}}, {"bottledsewer", {20, 5, -2}},
    {"centipede", {20, 0, 3}}, {"centipedeonastick", {20, 0, 4}}, {"grilledcentipede", {35, 0, 5}},
    {"leechonastick", {25, 2, 3}}, {"moldedbread", {20, -1, 4}}, {"nachobeetles", {25, 0, 5}},
    // 100 yen
    {"onehundappleseeds", {40, -1, 1}}, {"antarticwater", {15, 15, 0}}, {"barbecue", {40, 0, 7}},
    {"essentialwater", {40, 5, 0}}, {"figiwater", {20, 8, 0}}, {"frenchfries", {40, 0, 3}},
    {"friedtilapia", {35, 0, 10}}, {"moldyorange", {60, -1, 3}}, {"pileoslugs", {40, 3, 3}},
    {"ratonstick", {25, 0, 8}}, {"redhorse", {16, 18, -3}}, {"ricebowl", {60, 0, 6}},
    {"watermountain", {30, 6, 2}}, {"balut", {40, 0, 2}}, {"banana", {40, 0, 2}}, {"1_1cookie", {40, 0, 2}},
    // 200 yen
    {"twohundappleseeds", {60, -1, 1}}, {"8-up", {60, 5, 0}}, {"bottledeye", {60, 3, 3}},
    {"deadbullblue", {37, 8, 0}}, {"gatorraid", {100, 4, 0}}, {"hamburger", {60, 0, 7}},
    {"kolazero", {60, 5, 0}}, {"leechsoup", {60, 4, 3}}, {"lemonclams", {120, 2, 3}}, {"ramen", {60, 4, 4}},
    {"sinigang", {60, 4, 4}}, {"tacos", {60, 0, 6}}, {"bottledworms", {60, 1, 3}},
    {"bottledfetus", {100, 1, 2}},
    // 300 yen
    {"threehundappleseeds", {80, -1, 1}}, {"9-up", {80, 5, 0}}, {"centipedesoup", {80, 3, 5}},
    {"crispyscorpion", {80, -1, 6}}, {"friedchicken", {80, 0, 6}}, {"hairball", {150, -1, 4}},
    {"hotdogsandwich", {80, 0, 5}}, {"kolachost", {29, 10, 0}}, {"lasagna", {66, 0, 8}},
    {"maggotcheese", {80, -2, 6}}, {"ponarisweat", {40, 10, 0}}, {"tempura", {40, 0, 10}},
    {"tripleabattery", {80, -3, -3}}, {"burgerqueen", {70, 0, 8}},
    // 400 yen
    {"10-up", {50, 10, 0}}, {"bottledfrogspawn", {50, 5, 5}}, {"centuryeggs", {100, 0, 3}},
    {"chickennuggets", {49, 0, 8}}, {"chocofloppydisk", {20, 0, 10}}, {"deviledeggs", {23, 0, 12}},
    {"earthwormramen", {100, 3, 3}}, {"kolaclassic", {60, 8, -1}}, {"leechpie", {100, -1, 6}},
    {"omelette", {30, 0, 13}}, {"shawarma", {32, 0, 15}}, {"springles", {40, 0, 6}},
    {"tadpolesoup", {100, 5, 5}}, {"unclenick", {100, 2, 3}}, {"fourhundappleseeds", {100, -1, 1}},
    // 500 yen
    {"fivehundappleseeds", {120, -1, 1}}, {"bloodcocktail", {120, 5, 3}}, {"brainsoup", {120, 2, 7}},
    {"caesarsalad", {120, 0, 3}}, {"cannedfetus", {120, 4, 2}}, {"chickensatay", {120, 0, 5}},
    {"darksidecola", {120, 5, 0}}, {"friedroaches", {120, -1, 2}}, {"giantwaterbugsoup", {120, 2, 3}},
    {"mantafizz", {120, 6, 0}}, {"nootella", {120, 1, 3}}, {"onigiri", {120, 1, 2}}, {"pavlova", {120, 0, 5}},
    {"pepc", {120, 4, 0}}, {"pepc+", {120, 4, 1}},
    // 600 yen
    {"scp682", {140, 0, 6}}, {"advertisingbottle", {140, 3, 0}}, {"alieninsect2", {140, 4, -2}},
    {"alieninsect3", {140, 6, -3}}, {"animalbox", {60, 0, 15}}, {"applexplosion", {70, -3, 15}},
    {"biryani", {90, 0, 10}}, {"bloodshake", {140, 0, -1}}, {"chilliconcarne", {140, 0, 5}},
    {"deadbullred", {140, 5, 0}}, {"fishheads", {140, 0, 6}}, {"heidieskisses", {60, 0, 10}},
    {"kfgchickenbucket", {140, -1, 12}}, {"pyramids", {140, 0, 5}},
    // 700 yen
    {"alieninsect4", {160, -3, -1}}, {"alieninsect5", {160, -5, -2}}, {"bambooworms", {160, 0, 3}},
    {"bottledblood", {160, 5, 0}}, {"candybullets", {160, 0, 3}}, {"candybot", {160, 0, 4}},
    {"churros", {160, 0, 2}}, {"curry", {160, 1, 2}}, {"dogfeetbbq", {160, 0, 3}}, {"ediblechess", {160, 0, 5}},
    {"gummyfetus", {160, 2, 2}}, {"nootelladrink", {160, 2, 1}}, {"seacucumbers", {160, 1, 1}},
    // 800 yen
    {"blackpudding", {180, 0, 3}}, {"bottledlightning", {180, 0, 0}}, {"bullspenis", {180, 0, 6}},
    {"dimensionaldonut", {180, 0, 5}}, {"dominionpizzaslice", {180, 0, 10}}, {"friedcicadas", {180, -1, 3}},
    {"grubsushi", {180, 0, 2}}, {"milkspiders", {180, 0, 4}}, {"severedfingers", {180, 0, 9}},
    {"shirako", {180, 0, 3}}, {"snailskewers", {180, 1, 1}}, {"starsucskfrappe", {180, 3, 0}},
    {"sushi", {180, 1, 1}}, {"tempuracrickets", {180, 2, 2}},
    // 900 yen
    {"alieninsect6", {200, -3, -1}}, {"alieninsect7", {200, -3, -1}}, {"mountainview", {200, 3, 0}},
    {"nn", {200, 0, 3}}, {"pizzaface", {200, 0, 5}}, {"quesadilla", {200, 0, 3}}, {"spaghetti", {200, 0, 4}},
    {"spicybombs", {200, 0, 2}}, {"sundriedtermites", {200, 0, 3}}, {"unisushi", {200, 0, 2}},
    {"waspcrackers", {200, -1, 2}}, {"wonsterbattery", {200, 0, 0}},
    // 1000 yen
    {"thousandappleseeds", {220, -1, 1}}, {"alieninsectegg", {220, -10, 20}}, {"belgianwaffle", {220, 0, 3}},
    {"deepfriedbees", {220, 0, 3}}, {"keetcat", {220, 0, 2}}, {"maggotmeatloaf", {220, -1, 15}},
    {"subwaitfootlog", {220, 0, 8}}, {"truffle", {220, 0, 6}}, {"unknowndrink", {220, 15, 0}},
    {"volcanoview", {220, 8, 0}}, {"xocaloatl", {220, 13, 0}},
    // 5000 to 100000 yen
    {"fivethousandappleseeds", {600, -1, 1}}, {"tenthousandappleseeds", {900, -1, 1}},
    {"fiftythousandappleseeds", {1500, -1, 1}}, {"hundredthousandappleseeds", {3000, -1, 1}},
    // -1 yen
    {"bottledfetus2", {100, 2, 3}}, {"bottledfetus3", {100, 3, 5}}, {"bottledfetus4", {100, 5, 7}},
}};
// clang-format on

}  // namespace rudoz::tables
