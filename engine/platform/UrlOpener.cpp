#include "engine/platform/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

#include <spdlog/spdlog.h>

extern char** environ;

namespace engine {
namespace {

std::mutex programMutex;
std::string openerProgram = "xdg-open";

// The browser build opens tabs itself and never asks for the program.
[[maybe_unused]] std::string CurrentProgram() {
    std::lock_guard lock(programMutex);
    return openerProgram;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Control characters (a NUL above all) could cut or bend the argument on its way to the opener.
bool HasControlCharacter(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) != 0; });
}

#ifdef __EMSCRIPTEN__
// The link is handed over as a string, never as script; a blocked pop-up reads as a failure.
EM_JS(int, OpenBrowserTab, (const char* url), {
    var tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    tab.opener = null;  // the page opened cannot reach back into the game
    return 1;
});

bool OpenInBrowser(std::string_view url) {
    const std::string text(url);
    if (OpenBrowserTab(text.c_str()) != 0) return true;
    spdlog::warn("UrlOpener: the browser did not open '{}' (a pop-up blocker?)", url);
    return false;
}
#else
// The opener is left to run on its own; this thread only collects its exit so it leaves no zombie.
void ReapInBackground(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}
#endif

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || HasControlCharacter(url)) return false;
    std::string scheme = LowerCase(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty();
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
    return false;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        spdlog::warn("UrlOpener: refused '{}': only http://, https:// and mailto: links are opened", url);
        return false;
    }
#ifdef __EMSCRIPTEN__
    return OpenInBrowser(url);
#else
    std::string program = CurrentProgram();
    std::string argument(url);
    std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int result = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (result != 0) {
        spdlog::error("UrlOpener: cannot start '{}' to open '{}': {}", program, url,
                      std::generic_category().message(result));
        return false;
    }
    ReapInBackground(child);
    return true;
#endif
}

void UrlOpener::SetProgram(std::string program) {
    std::lock_guard lock(programMutex);
    openerProgram = std::move(program);
}

}  // namespace engine
