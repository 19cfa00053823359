/*
 * Compares a property name exactly, case included, with the two main-colour names; others log a
 * warning and return false.
 */
#include "engine/render/detail/ColorProperty.h"

#include <spdlog/spdlog.h>

namespace engine::detail {

bool IsMainColorName(std::string_view name, std::string_view who) {
    if (name == "_Color" || name == "_BaseColor") return true;
    spdlog::warn("{}: no colour property '{}'; the main colour is '_Color' (or '_BaseColor')", who, name);
    return false;
}

}  // namespace engine::detail
