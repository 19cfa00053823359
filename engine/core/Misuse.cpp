#include "engine/core/Misuse.h"

#include <spdlog/spdlog.h>

#include <cassert>

namespace engine {
namespace {
// Process-wide like the logger whose captures set it.
int recorders = 0;
}  // namespace

void BeginMisuseRecording() {
    ++recorders;
}

void EndMisuseRecording() {
    --recorders;
}

namespace detail {

void ReportMisuseLine(MisuseOf of, std::string_view problem, std::string_view fix) {
    if (of.object.empty()) {
        spdlog::error("misuse of {}: {}; {}", of.type, problem, fix);
    } else {
        spdlog::error("misuse of {} '{}': {}; {}", of.type, of.object, problem, fix);
    }
    if (recorders > 0) return;
    spdlog::default_logger()->flush();
    assert(!"engine misuse: the line above names the fix");
}

}  // namespace detail
}  // namespace engine
