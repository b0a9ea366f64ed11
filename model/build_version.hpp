#pragma once
// What this build is, fixed when it was configured: the version number of the
// project ("0.6.00") and the commit it was built from (git's short name of it,
// "-dirty" with uncommitted changes; "dev" when built outside a git checkout).

namespace rudoz {

const char* build_version_code();
const char* build_id();

}  // namespace rudoz
