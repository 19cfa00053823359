#pragma once
#include <fmt/format.h>

#include <string_view>

namespace engine {

/// What was misused: the engine type and, when the mistake concerns one, the object's name.
struct MisuseOf {
    std::string_view type;
    std::string_view object = {};
};

/// The one door for misuse of the engine (a programming mistake that is refused; the caller
/// then returns a safe value). Every line reads "misuse of Type 'object': problem; fix", so the
/// type and object come first and the fix last. In debug builds it then asserts, unless a log
/// capture is recording (tests misuse on purpose). Bad data and missing devices are no misuse:
/// they stay plain log lines.
template <class... Args>
void ReportMisuse(MisuseOf of, std::string_view fix, fmt::format_string<Args...> problem, Args&&... args);

/// Between these, ReportMisuse only logs; log captures call them (they may nest).
void BeginMisuseRecording();
void EndMisuseRecording();

namespace detail {
void ReportMisuseLine(MisuseOf of, std::string_view problem, std::string_view fix);
}

template <class... Args>
void ReportMisuse(MisuseOf of, std::string_view fix, fmt::format_string<Args...> problem, Args&&... args) {
    detail::ReportMisuseLine(of, fmt::format(problem, std::forward<Args>(args)...), fix);
}

}  // namespace engine
