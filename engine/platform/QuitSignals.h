#pragma once

namespace engine::QuitSignals {

/// Turns SIGINT and SIGTERM into a request the run loop polls, so a run stopped from
/// outside (a terminal's Ctrl+C, a service manager) still quits the way a player does and saves.
void Install();
/// True once SIGINT or SIGTERM arrived after Install.
bool Received();

}  // namespace engine::QuitSignals
