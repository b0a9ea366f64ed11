// The vending machine's price list, in list order: the coin-amount draw walks
// the codes in exactly this order.
#include "model/item_tables.hpp"

namespace rudoz::tables {

// clang-format off
const std::array<PriceRow, ITEM_COUNT> PRICELIST = {{
    {"crumpledpaper", 1}, {"singleappleseed", 1},
    {"twoappleseeds", 2}, {"threeappleseeds", 3}, {"fourappleseeds", 4}, {"fiveappleseeds", 5},
    {"sixappleseeds", 6}, {"sevenappleseeds", 7}, {"eightappleseeds", 8}, {"nineappleseeds", 9},
    {"tenappleseeds", 10},
    {"fiftyappleseeds", 50}, {"alieninsect", 50}, {"bagofleeches", 50}, {"bluecheese", 50},
    {"bottledoil", 50}, {"bottledsewer", 50}, {"centipede", 50}, {"centipedeonastick", 50},
    {"grilledcentipede", 50}, {"leechonastick", 50}, {"moldedbread", 50}, {"nachobeetles", 50},
    {"onehundappleseeds", 100}, {"antarticwater", 100}, {"barbecue", 100}, {"essentialwater", 100},
    {"figiwater", 100}, {"frenchfries", 100}, {"friedtilapia", 100}, {"moldyorange", 100},
    {"pileoslugs", 100}, {"ratonstick", 100}, {"redhorse", 100}, {"ricebowl", 100}, {"watermountain", 100},
    {"twohundappleseeds", 200}, {"8-up", 200}, {"bottledeye", 200}, {"deadbullblue", 200},
    {"gatorraid", 200}, {"hamburger", 200}, {"kolazero", 200}, {"leechsoup", 200}, {"lemonclams", 200},
    {"ramen", 200}, {"sinigang", 200}, {"tacos", 200}, {"bottledworms", 200}, {"bottledfetus", 200},
    {"threehundappleseeds", 300}, {"9-up", 300}, {"centipedesoup", 300}, {"crispyscorpion", 300},
    {"friedchicken", 300}, {"hairball", 300}, {"hotdogsandwich", 300}, {"kolachost", 300},
    {"lasagna", 300}, {"maggotcheese", 300}, {"ponarisweat", 300}, {"tempura", 300},
    {"tripleabattery", 300}, {"burgerqueen", 300},
    {"10-up", 400}, {"bottledfrogspawn", 400}, {"centuryeggs", 400}, {"chickennuggets", 400},
    {"chocofloppydisk", 400}, {"deviledeggs", 400}, {"earthwormramen", 400}, {"kolaclassic", 400},
    {"leechpie", 400}, {"omelette", 400}, {"shawarma", 400}, {"springles", 400}, {"tadpolesoup", 400},
    {"unclenick", 400}, {"fourhundappleseeds", 400},
    {"fivehundappleseeds", 500}, {"bloodcocktail", 500}, {"brainsoup", 500}, {"caesarsalad", 500},
    {"cannedfetus", 500}, {"chickensatay", 500}, {"darksidecola", 500}, {"friedroaches", 500},
    {"giantwaterbugsoup", 500}, {"mantafizz", 500}, {"nootella", 500}, {"onigiri", 500}, {"pavlova", 500},
    {"pepc", 500}, {"pepc+", 500},
    {"scp682", 600}, {"advertisingbottle", 600}, {"alieninsect2", 600}, {"alieninsect3", 600},
    {"animalbox", 600}, {"applexplosion", 600}, {"biryani", 600}, {"bloodshake", 600},
    {"chilliconcarne", 600}, {"deadbullred", 600}, {"fishheads", 600}, {"heidieskisses", 600},
    {"kfgchickenbucket", 600}, {"pyramids", 600},
    {"alieninsect4", 700}, {"alieninsect5", 700}, {"bambooworms", 700}, {"bottledblood", 700},
    {"candybullets", 700}, {"candybot", 700}, {"churros", 700}, {"curry", 700}, {"dogfeetbbq", 700},
    {"ediblechess", 700}, {"gummyfetus", 700}, {"nootelladrink", 700}, {"seacucumbers", 700},
    {"blackpudding", 800}, {"bottledlightning", 800}, {"bullspenis", 800}, {"dimensionaldonut", 800},
    {"dominionpizzaslice", 800}, {"friedcicadas", 800}, {"grubsushi", 800}, {"milkspiders", 800},
    {"severedfingers", 800}, {"shirako", 800}, {"snailskewers", 800}, {"starsucskfrappe", 800},
    {"sushi", 800}, {"tempuracrickets", 800},
    {"alieninsect6", 900}, {"alieninsect7", 900}, {"mountainview", 900}, {"nn", 900}, {"pizzaface", 900},
    {"quesadilla", 900}, {"spaghetti", 900}, {"spicybombs", 900}, {"sundriedtermites", 900},
    {"unisushi", 900}, {"waspcrackers", 900}, {"wonsterbattery", 900},
    {"thousandappleseeds", 1000}, {"alieninsectegg", 1000}, {"belgianwaffle", 1000},
    {"deepfriedbees", 1000}, {"keetcat", 1000}, {"maggotmeatloaf", 1000}, {"subwaitfootlog", 1000},
    {"truffle", 1000}, {"unknowndrink", 1000}, {"volcanoview", 1000}, {"xocaloatl", 1000},
    {"fivethousandappleseeds", 5000}, {"tenthousandappleseeds", 10000}, {"fiftythousandappleseeds", 50000},
    {"hundredthousandappleseeds", 100000},
    {"bottledfetus2", -1}, {"bottledfetus3", -1}, {"bottledfetus4", -1},
    {"balut", 100}, {"banana", 100}, {"1_1cookie", 100},
}};
// clang-format on

}  // namespace rudoz::tables
