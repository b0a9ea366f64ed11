/*
 * Builds two JSON reports, one for a clicked link and one for the player's progress, and posts
 * them. The build functions only gather values, so they work without a node or a network;
 * UsageReporter passes their result to upload(), which picks out the cases where nothing is sent.
 * ready() must have run before a report can leave, because it makes the two request nodes. Each
 * kind of report has its own node and endpoint, and the reply matters only for a log line.
 */
#include "game/core/usage_reports.hpp"

#include "engine/log.hpp"
#include "engine/net/http_request.hpp"
#include "engine/platform.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/wallet.hpp"

namespace rudoz {

Json build_click_report(const ClickReportInput& in) {
    Json j = Json::object();
    j["seed"] = in.seed;
    j["time"] = in.time;
    j["key"] = in.key;
    j["source"] = in.source;
    j["platform"] = in.platform;
    j["version_code"] = in.version_code;
    j["version_name"] = in.version_name;
    j["version_type"] = "deluxe";
    return j;
}

// Rebuilds the wallet with whole-number keys before handing it to the wallet rules: a key stored
// as the text "500" becomes the number 500, with its count unchanged.
int64_t count_wallet(const Variant& wallet) {
    // Keys may have been stored as text; the sum itself is the wallet rules' own.
    Dictionary coins;
    for (const auto& [denom, count] : wallet.dict()) {
        int64_t d = denom.is_int() ? denom.as_int() : 0;
        if (denom.is_string()) {
            // stoll throws on text without a leading number and on one too large for its type;
            // such a key becomes 0 instead of stopping the report.
            try {
                d = std::stoll(denom.as_string());
            } catch (...) {
                d = 0;
            }
        }
        coins.set(Key(d), count);
    }
    return wallet::count_coins(coins);
}

Json build_progress_report(const Model& model, const std::string& platform, const std::string& datetime) {
    const Variant& record = model.globals().game_data;
    const Variant& other = model.progression().other_data;
    Json j = Json::object();
    // A missing value is sent as the text "0", while a present one goes out as a number, so a
    // reader of the report must accept both types. The playtime, earned and spent members follow
    // the same rule.
    j["seed"] = record.has("seed") ? Json(record["seed"].as_int()) : Json("0");
    j["platform"] = platform;
    j["day"] = model.progression().DAY;
    j["playtime"] = other.has("playtime") ? Json(other["playtime"].as_int()) : Json("0");
    j["datetime"] = datetime;
    // Only the number of entries is sent, as text in either case: three entries give "3", a
    // missing index gives "0".
    j["foodindex"] = other.has("foodindex") ? std::to_string(other["foodindex"].size()) : std::string("0");
    j["formindex"] = other.has("formindex") ? std::to_string(other["formindex"].size()) : std::string("0");
    j["earned"] = other.has("wallet") ? Json(count_wallet(other["wallet"])) : Json("0");
    j["spent"] = other.has("spent") ? Json(count_wallet(other["spent"])) : Json("0");
    j["map"] = other.has("map_unlocks") ? other["map_unlocks"].to_string() : std::string();
    return j;
}

void UsageReporter::ready() {
    progress_request_ = make_child<HttpRequestNode>("ProgressRequest");
    click_request_ = make_child<HttpRequestNode>("ClickRequest");
    for (HttpRequestNode* n : {progress_request_, click_request_}) {
        n->request_completed.connect(this, [](HttpResponse::Result result, int status, const std::string&) {
            // A completed exchange is not enough: a reply with status 404 is logged as undelivered
            // too.
            if (result != HttpResponse::Result::Success || status < 200 || status > 299)
                log_info("Usage report not delivered (http " + std::to_string(status) + "); dropped");
        });
    }
}

void UsageReporter::click_tracker(const ClickReportInput& report) {
    upload(build_click_report(report), click_endpoint, click_request_, "link-click");
}

void UsageReporter::progress_tracker(const Model& model, const std::string& datetime) {
    upload(build_progress_report(model, platform::os_name(), datetime), progress_endpoint, progress_request_, "progress");
}

void UsageReporter::upload(const Json& report, const std::string& endpoint, HttpRequestNode* node, const char* what) {
    if (endpoint.empty()) {
        log_info(std::string("Usage report (") + what + ") not sent: no endpoint is set");
        return;
    }
    // The nodes are null until ready() has run; a report made earlier is dropped without a log
    // line.
    if (!node) return;
    node->request(endpoint, {"Content-Type: application/json"}, HttpRequest::Method::Post, report.dump());
}

}  // namespace rudoz
