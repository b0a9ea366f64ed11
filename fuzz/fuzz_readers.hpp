#pragma once
// What the fuzz targets check for one input: each reader of outside data takes
// any bytes without crashing, and what it accepts is well formed. The same
// checks run the seed corpora in the normal test suite (tests/game/fuzz_corpus_test.cpp).
// A broken promise aborts.
#include <string_view>

namespace rudoz::fuzz {

// A web reply body as the credits roll gets it.
void web_reply(std::string_view bytes);
// A content pack archive: read, then checked as the pack loader checks it.
void content_pack(std::string_view bytes);
// A scene file, instanced with every node type of the game registered.
void scene_file(std::string_view bytes);
// A text table file, read as a language's lore lines and as a table of lines.
void text_table(std::string_view bytes);

}  // namespace rudoz::fuzz
