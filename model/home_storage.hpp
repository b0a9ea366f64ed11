#pragma once
// Moving foods between the girl's inventory (in the save file) and the two
// places that keep foods for her: the home storage, the list "storage" of
// `secret_game` in the settings file (shared by every save, outlasting new
// games), and a begging street's box (`box_storage` of the game record).
//
// A move between the two files writes the destination first and the source
// second. A crash between the writes can then at worst leave the food in both
// files, never in neither. When the destination cannot be written the move is
// undone in memory and answered false; when only the source write fails the
// move stands (the food is in the destination file) and the next save of the
// source settles it.
//
// Records are found by value; the first equal record moves. Records whose code
// the catalogue does not know are never touched.
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

class Globals;
class Save;

namespace home_storage {

// The home storage list, made empty when the settings record has none.
Variant& storage(Globals& globals);
// A street's box, made empty when the game record has none; nullptr for a
// name that is no begging street.
Variant* box(Globals& globals, std::string_view street);
// Gives the settings record an empty storage and every begging street an
// empty box where they lack one.
void ensure_lists(Globals& globals);

// Inventory -> home storage.
bool store(Globals& globals, Save& save, const Variant& record);
// Home storage -> inventory.
bool retrieve(Globals& globals, Save& save, const Variant& record);
// A street's box -> inventory (one file: the save).
bool retrieve_from_box(Globals& globals, Save& save, std::string_view street, const Variant& record);
// Throws a record away: from the home storage (the settings file is written
// at once) or from a list of the game record (saved with the next save).
bool discard_from_storage(Globals& globals, const Variant& record);
bool discard_from_list(Variant& list, const Variant& record);

}  // namespace home_storage
}  // namespace rudoz
