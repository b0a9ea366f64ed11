/*
 * Reports a link click and then opens the page. The report is filled from the run's Globals and
 * goes through one UsageReporter, kept as an autoload of the scene tree so that all callers share
 * it.
 */
#include "game/menus/maker_links.hpp"

#include <memory>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/scene_tree.hpp"
#include "game/core/json_fetch.hpp"
#include "game/core/usage_reports.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"

namespace rudoz {

namespace {
constexpr const char* REPORTER = "UsageReporter";
}  // namespace

UsageReporter* reporter_of(SceneTree& tree) {
    // The lookup comes first so that a second call returns the existing reporter instead of adding
    // another under the same name.
    if (auto* r = tree.autoload<UsageReporter>(REPORTER)) return r;
    auto* r = tree.add_autoload(REPORTER, std::make_unique<UsageReporter>());
    r->click_endpoint = maker_links::CLICK_ENDPOINT;
    r->progress_endpoint = maker_links::PROGRESS_ENDPOINT;
    return r;
}

void open_maker_link(Node& from, std::string_view key, std::string_view source, const std::string& url) {
    SceneTree* tree = from.tree();
    Model* model = Model::of(from);
    // A node outside a tree, or without a model, skips the report but still goes on to the page.
    if (tree && model) {
        const Globals& g = model->globals();
        ClickReportInput in;
        in.seed = g.seed;
        in.time = Save::timestamp();
        in.key = std::string(key);
        in.source = std::string(source);
        in.platform = platform::os_name();
        in.version_code = g.version_code;
        in.version_name = g.version_name;
        reporter_of(*tree)->click_tracker(in);
    }
    // A page whose address is not filled in yet is not opened (the button stays).
    if (note_unset_address(url, "links: no address is set for the " + std::string(key) + " page; it is not opened"))
        return;
    // A browser that fails to open leaves only a warning in the log.
    if (!platform::open_url(url)) log_warning("could not open " + std::string(key) + " page");
}

}  // namespace rudoz
