// Start-up of the built game, timed from outside the process: each iteration spawns
// `tolvenar --headless --exit-at MOMENT --data FOLDER` (drawn through the offscreen
// driver) and stops the clock when the game prints the moment's name. FOLDER is fresh for a
// first start; for a returning player it is a copy of one the bot has played a level in.
//
//   build/release/bench/bench_StartupBench [--tolvenar PATH] [benchmark flags]
//
// PATH defaults to ../app/tolvenar beside this program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path& Game() {
    static std::filesystem::path game;
    return game;
}

/// A data folder that exists for one run: every start is a first start.
class FreshFolder {
public:
    FreshFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvenar-startup-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~FreshFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    std::filesystem::path path;
};

struct Timing {
    double toMoment = 0.0;  ///< seconds from the spawn to the announced moment; < 0 when it never came
    double toExit = 0.0;    ///< seconds from the spawn to the end of the process
};

/// Reads the child's standard output until a line equal to `moment`; false at its end.
bool ReadUntil(int fd, std::string_view moment) {
    std::string line;
    std::array<char, 256> buffer{};
    for (;;) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got <= 0) return false;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[static_cast<size_t>(i)] != '\n') {
                line += buffer[static_cast<size_t>(i)];
                continue;
            }
            if (line == moment) return true;
            line.clear();
        }
    }
}

/// The argument vector of `args`, which must outlive it.
std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

/// Runs the game with `args` after the program name, its output thrown away; true when it exits 0.
bool RunGame(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> all{Game().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv = Argv(all);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, all.front().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

/// A data folder in which the bot has accepted the privacy panel and won the first levels,
/// the merge tutorial's among them, made once.
const std::filesystem::path& ReturningPlayer() {
    static FreshFolder played;
    static const bool made = !played.path.empty() && RunGame({"--headless", "--bot", "--levels", "3",
                                                              "--data", played.path.string()});
    static const std::filesystem::path none;
    return made ? played.path : none;
}

Timing StartOnce(std::string_view moment, const std::filesystem::path& seed) {
    Timing timing{-1.0, -1.0};
    FreshFolder data;
    int out[2];
    if (data.path.empty()) return timing;
    std::error_code copied;
    if (!seed.empty())
        std::filesystem::copy(seed, data.path, std::filesystem::copy_options::recursive, copied);
    if (copied || pipe(out) != 0) return timing;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string game = Game().string();
    const std::string stage(moment);
    const std::string folder = data.path.string();
    // A moment that never comes ends with the frames instead of holding the benchmark for ever.
    std::vector<std::string> args{game,       "--headless", "--exit-at", stage,
                                  "--frames", "6000",       "--data",    folder};
    std::vector<char*> argv = Argv(args);
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&child, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned == 0 && ReadUntil(out[0], moment))
        timing.toMoment = std::chrono::duration<double>(Clock::now() - start).count();
    close(out[0]);
    if (spawned != 0) return timing;
    int status = 0;
    waitpid(child, &status, 0);
    timing.toExit = std::chrono::duration<double>(Clock::now() - start).count();
    return timing;
}

void Start(benchmark::State& state, std::string_view moment, const std::filesystem::path& seed = {}) {
    double exits = 0.0;
    for (auto _ : state) {
        const Timing timing = StartOnce(moment, seed);
        if (timing.toMoment < 0.0) {
            state.SkipWithError(("the game never announced " + std::string(moment)).c_str());
            return;
        }
        state.SetIterationTime(timing.toMoment);
        exits += timing.toExit;
    }
    state.counters["exit_s"] = benchmark::Counter(exits, benchmark::Counter::kAvgIterations);
}

/// Process start to the first frame drawn.
void BM_StartToFirstFrame(benchmark::State& state) {
    Start(state, "first-frame");
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// Process start to the first frame in which the battle level takes a tap.
void BM_StartToBattleReady(benchmark::State& state) {
    Start(state, "battle-ready");
}
BENCHMARK(BM_StartToBattleReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

/// The same for a player who has been here before: no privacy panel, the saved level and army.
void BM_ReturningStartToBattleReady(benchmark::State& state) {
    const std::filesystem::path& played = ReturningPlayer();
    if (played.empty()) {
        state.SkipWithError("the bot could not play the first level to make a returning player");
        return;
    }
    Start(state, "battle-ready", played);
}
BENCHMARK(BM_ReturningStartToBattleReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<char*> rest;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--tolvenar" && i + 1 < argc) {
            Game() = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!rest.empty()) {
        std::fprintf(stderr, "unknown argument '%s'; use --tolvenar PATH and benchmark flags\n",
                     rest.front());
        return 1;
    }
    if (Game().empty())
        Game() = std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "app" / "tolvenar";
    if (!std::filesystem::exists(Game())) {
        std::fprintf(stderr,
                     "no game at %s; build it (cmake --build --preset release) or pass --tolvenar PATH\n",
                     Game().c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
