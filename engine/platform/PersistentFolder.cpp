#include "engine/platform/PersistentFolder.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <spdlog/spdlog.h>
#endif

namespace engine::PersistentFolder {

#ifdef __EMSCRIPTEN__
namespace {

void (*whenReady)() = nullptr;
bool mirroring = false;
bool changedAgain = false;

void Mirror();

}  // namespace

// Called from the page's script when a load or a mirror has ended.
extern "C" EMSCRIPTEN_KEEPALIVE void TolvenarFolderLoaded(int failed) {
    if (failed) spdlog::warn("PersistentFolder: the page's storage could not be read; starting afresh");
    if (void (*ready)() = whenReady) {
        whenReady = nullptr;
        ready();
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void TolvenarFolderMirrored(int failed) {
    if (failed)
        spdlog::warn("PersistentFolder: the page's storage refused the data folder; it is kept in memory");
    mirroring = false;
    if (changedAgain) {
        changedAgain = false;
        Mirror();
    }
}

namespace {

void Mirror() {
    mirroring = true;
    EM_ASM({ FS.syncfs(false, function(error) { _TolvenarFolderMirrored(error ? 1 : 0); }); });
}

}  // namespace

void Mount(const std::filesystem::path& folder, void (*ready)()) {
    whenReady = ready;
    const std::string path = folder.string();
    EM_ASM(
        {
            var path = UTF8ToString($0);
            FS.mkdirTree(path);
            FS.mount(IDBFS, {}, path);
            FS.syncfs(true, function(error) { _TolvenarFolderLoaded(error ? 1 : 0); });
        },
        path.c_str());
}

void Changed() {
    // One mirror at a time: a change during one is mirrored right after it.
    if (mirroring) {
        changedAgain = true;
        return;
    }
    Mirror();
}
#else
void Mount(const std::filesystem::path&, void (*ready)()) {
    ready();
}

void Changed() {}
#endif

}  // namespace engine::PersistentFolder
