#include <csignal>

#include <gtest/gtest.h>

#include "engine/platform/QuitSignals.h"

namespace engine {
namespace {

TEST(QuitSignals, TerminationIsHeardInsteadOfEndingTheProcess) {
    QuitSignals::Install();
    EXPECT_FALSE(QuitSignals::Received());
    std::raise(SIGTERM);
    EXPECT_TRUE(QuitSignals::Received());
    std::raise(SIGINT);
    EXPECT_TRUE(QuitSignals::Received());
}

}  // namespace
}  // namespace engine
