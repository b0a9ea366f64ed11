#pragma once
// The maker's pages, by kind: build settings, like the report endpoints. The
// link bar and the platforms popup open them in the system browser after a
// link-click report. Only web addresses are ever opened, and only set ones.
#include <array>
#include <string>
#include <string_view>

namespace rudoz {

class Node;
class SceneTree;
class UsageReporter;

// The tree's usage reporter, made with the endpoints above on first use.
UsageReporter* reporter_of(SceneTree& tree);

struct MakerLink {
    const char* key;
    const char* url;
};

namespace maker_links {
// The link bar, in its button order.
inline constexpr std::array<MakerLink, 8> LINK_BAR = {{
    {"discord", "https://rudoz.example/community"},
    {"twitter", "https://rudoz.example/social"},
    {"patreon", "https://rudoz.example/membership"},
    {"itch", "https://rudoz.example/store/itch"},
    {"steam", "https://rudoz.example/store/steam"},
    {"instagram", "https://rudoz.example/social/pictures"},
    {"playstore", "https://rudoz.example/store/android"},
    {"website", "https://rudoz.example/"},
}};
// The platforms popup.
inline constexpr std::array<MakerLink, 4> POPUP = {{
    {"steam", "https://rudoz.example/store/steam"},
    {"itch", "https://rudoz.example/store/itch"},
    {"google", "https://rudoz.example/store/android"},
    {"website", "https://rudoz.example/"},
}};
// The store page the pause menu's Download opens.
inline constexpr const char* link_steam = "https://rudoz.example/store/steam";
// The link-click report endpoint; empty sends nothing.
inline constexpr const char* CLICK_ENDPOINT = "";
// The daily progress report endpoint; empty sends nothing.
inline constexpr const char* PROGRESS_ENDPOINT = "";
}  // namespace maker_links

// Sends the link-click report (key, source) through the tree's UsageReporter,
// then opens `url` in the system browser. The page opens whatever the report does;
// an unset address (`is_unset_address`) is never opened, and said once a run.
void open_maker_link(Node& from, std::string_view key, std::string_view source, const std::string& url);

}  // namespace rudoz
