#pragma once
// The two small usage reports: a link-click report when the player opens one of
// the maker's pages, and a daily progress report after each day change. They are
// fire and forget: posted in the background, a failure logged and dropped, and
// nothing in the game ever waits for them or changes because of them. They carry
// only the members below: no names, paths or addresses.
#include <string>

#include "engine/json.hpp"
#include "engine/node.hpp"

namespace rudoz {

class HttpRequestNode;
class Model;

struct ClickReportInput {
    int64_t seed = 0;  // the settings seed, one per installation
    std::string time;  // the save service's time stamp
    std::string key, source;
    std::string platform;
    std::string version_code, version_name;
};
Json build_click_report(const ClickReportInput& in);

// From the game record, the progress block and the day; `platform` and
// `datetime` are given.
Json build_progress_report(const Model& model, const std::string& platform, const std::string& datetime);

// The yen total of a wallet (denomination -> count).
int64_t count_wallet(const Variant& wallet);

class UsageReporter : public Node {
    RUDOZ_NODE(UsageReporter, Node)
public:
    // Endpoint addresses are build settings; empty means reports are not sent.
    std::string click_endpoint;
    std::string progress_endpoint;

    // Sends the click report; the caller opens the page whatever happens here.
    void click_tracker(const ClickReportInput& report);
    void progress_tracker(const Model& model, const std::string& datetime);

protected:
    void ready() override;

private:
    void upload(const Json& report, const std::string& endpoint, HttpRequestNode* node, const char* what);
    HttpRequestNode* progress_request_ = nullptr;
    HttpRequestNode* click_request_ = nullptr;
};

}  // namespace rudoz
