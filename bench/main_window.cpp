// Start-up of the main window to a shown window: creating it, the start-up of the window
// (surname table, random start record, boxes) and showing it until it is exposed.
// Goal: under 0.5 s, on the delivered run folder and on a surname table of 100,000 records.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise; the delivered run folder
// is VORDALE_RUN_DIR (default "build/run").
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "app/vdl_main_form.h"
#include "tables/table_file.h"

namespace {

void ShowWindow(benchmark::State& state, const std::string& folder)
{
    for (auto _ : state) {
        TVdlMainForm form(folder);
        form.prompts.message = [](MessageKind, const QString&, const QString&) {};
        form.FormCreate();
        form.show();
        while (form.windowHandle() == nullptr || !form.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.NameBoxText());
    }
}

void StartUpOnTheDeliveredData(benchmark::State& state)
{
    const char* run = std::getenv("VORDALE_RUN_DIR");
    const std::filesystem::path folder = run ? run : "build/run";
    if (!std::filesystem::exists(folder / "vordale1.db")) {
        state.SkipWithError("no vordale1.db in the run folder (set VORDALE_RUN_DIR)");
        return;
    }
    ShowWindow(state, folder.string());
}
BENCHMARK(StartUpOnTheDeliveredData)->Unit(benchmark::kMillisecond);

void StartUpOn100000Records(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vordale-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    const std::string path = (folder / "vordale1.db").string();
    if (!CreateTableFile(path, kSurnameTable).ok()) {
        state.SkipWithError("cannot create the table");
        return;
    }
    {
        TableResult<Table> table = Table::Open(path, kSurnameTable);
        std::vector<std::vector<FieldValue>> records;
        for (int i = 0; i < 100000; ++i)
            records.push_back({"Name" + std::to_string(i * 7919 % 100000), 0, "Azure a bend Or", "T"});
        if (!table.ok() || !table.value().AddRecords(records).ok()) {
            state.SkipWithError("cannot fill the table");
            return;
        }
    }
    ShowWindow(state, folder.string());
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartUpOn100000Records)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
