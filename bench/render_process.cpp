// The whole-process time of one `vordale render`, as a script or a web service calling it once per
// shield sees it: start the executable of the run folder, draw, write the file, exit. By the wall
// clock, to a BMP file (the goal) and to a PNG file. Goal: under 5 ms a BMP render.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path OutputFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vordale-render-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Runs `vordale render -o FILE BLAZON` in the run folder; false when it did not exit with 0.
bool Render(const std::filesystem::path& file)
{
    const std::string executable = VORDALE_RUN_DIR "/vordale";
    const std::string output = file.string();
    std::vector<std::string> args = {executable, "render", "--data", VORDALE_RUN_DIR, "--surname", "Smith",
                                     "-o", output, "Per bend sinister wavy vert and ermine"};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RenderProcess(benchmark::State& state, const char* fileName)
{
    const std::filesystem::path folder = OutputFolder();
    const std::filesystem::path file = folder / fileName;
    for (auto _ : state) {
        if (!Render(file)) {
            state.SkipWithError("vordale render failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_RenderProcessBmp(benchmark::State& state) { RenderProcess(state, "shield.bmp"); }
void BM_RenderProcessPng(benchmark::State& state) { RenderProcess(state, "shield.png"); }
BENCHMARK(BM_RenderProcessBmp)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderProcessPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
