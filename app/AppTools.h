#pragma once
#include <CLI/CLI.hpp>

#include <functional>

/// The command-line tools of the app (data checks and the like). Each tool file
/// registers itself with a namespace-scope initialiser:
///
///     const bool registered = AppTools::Register([](CLI::App& cli, int& status) { ... });
///
/// The function adds its subcommand to `cli`; its callback sets `status`, the exit status.
namespace AppTools {

using Attach = std::function<void(CLI::App& cli, int& status)>;
bool Register(Attach attach);
/// Adds every registered tool to `cli`.
void AttachAll(CLI::App& cli, int& status);

}  // namespace AppTools
