#pragma once
// What the game asks of the operating system: its name, the program's own path,
// folder listings and opening a web page in the system browser.
#include <functional>
#include <string>
#include <vector>

namespace rudoz::platform {

// "Linux", "Windows" or "macOS"; a test may pretend to be "Android", "iOS" or "Web".
std::string os_name();
void set_os_name_override(std::string name);  // empty restores the real one
bool is_mobile();                             // Android or iOS

std::string executable_path();
std::string executable_dir();
// File names (not paths) in a folder, sorted; empty when it cannot be read.
std::vector<std::string> list_dir(const std::string& dir);

// Opens an http(s) address in the browser without a shell, so nothing in the
// address can run a command. Any other scheme is refused. False on failure.
bool open_url(const std::string& url);
// Tests replace the launcher to see what would be opened.
void set_url_opener(std::function<bool(const std::string&)> opener);
bool is_web_url(const std::string& url);

}  // namespace rudoz::platform
