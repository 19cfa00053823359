/*
 * Hands out the installed sink, or a fallback built on first use and kept for the rest of the
 * process.
 */
#include "engine/services/AnalyticsSink.h"

#include "engine/services/JsonLinesAnalyticsSink.h"

namespace engine {
namespace {
AnalyticsSink* installed = nullptr;
}  // namespace

AnalyticsSink& AnalyticsSink::Current() {
    if (installed) return *installed;
    static JsonLinesAnalyticsSink fallback;
    return fallback;
}

void AnalyticsSink::Install(AnalyticsSink* sink) {
    installed = sink;
}

}  // namespace engine
