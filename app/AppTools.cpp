/*
 * Keeps a list of tool functions, which initialisers fill and one later call runs against the
 * parser.
 */
#include "app/AppTools.h"

#include <vector>

namespace {
std::vector<AppTools::Attach>& Tools() {
    // Built on the first call, so initialisers in different files can register in any order.
    static std::vector<AppTools::Attach> tools;
    return tools;
}
}  // namespace

bool AppTools::Register(Attach attach) {
    Tools().push_back(std::move(attach));
    return true;
}

void AppTools::AttachAll(CLI::App& cli, int& status) {
    for (const Attach& attach : Tools()) attach(cli, status);
}
