#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine::QuitSignals {
namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int) {
    received = 1;
}

}  // namespace

void Install() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

bool Received() {
    return received != 0;
}

}  // namespace engine::QuitSignals
