// Checks the text tables of every language folder: English against the layout
// the game reads, Chinese against English's with the rows only it carries, every
// other language against English's.
//   text_check [DATA_TEXT_DIR]
// Prints one line per problem, naming table and key; exits 1 when there is any.
#include <cstdio>
#include <filesystem>

#include "text/text_check.hpp"
#include "text/text_tables.hpp"

using namespace rudoz;

int main(int argc, char** argv) {
    std::string root = argc > 1 ? argv[1] : text_data_root();
    TextCheckInput in = game_text_check_input();
    std::vector<std::string> problems;
    TextTables eng = TextTables::load(root + "/eng", "eng", &problems);
    for (const auto& p : check_english(eng, in)) problems.push_back("eng: " + p);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        std::string code = entry.path().filename().string();
        if (!entry.is_directory() || code == "eng") continue;
        TextTables lang = TextTables::load(entry.path().string(), code, &problems);
        const auto found =
            code == "chi" ? check_chinese(lang, eng, catalogue_titles()) : check_against_english(lang, eng);
        for (const auto& p : found) problems.push_back(code + ": " + p);
    }
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("text check: %zu problem(s) in %s\n", problems.size(), root.c_str());
    return problems.empty() ? 0 : 1;
}
