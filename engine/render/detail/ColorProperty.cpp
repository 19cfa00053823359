#include "engine/render/detail/ColorProperty.h"

#include "engine/core/Misuse.h"

namespace engine::detail {

bool IsMainColorName(std::string_view name, std::string_view who) {
    if (name == "_Color" || name == "_BaseColor") return true;
    ReportMisuse({who}, "the main colour is '_Color' (or '_BaseColor')", "no colour property '{}'", name);
    return false;
}

}  // namespace engine::detail
