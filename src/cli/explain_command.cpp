/*
 * Runs the explain command. It collects the blazon from the arguments and opens the word
 * dictionary in a fresh headless drawing state. It then asks ExplainArms for the reading and
 * prints it, with control characters shown as escapes. Exit status 2 means bad arguments, and 1
 * means the dictionary or the blazon failed.
 */
#include "cli/explain_command.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/message_line.h"
#include "draw/drawing_state.h"
#include "draw/explain_arms.h"
#include "interpret/open_dictionary.h"
#include "raster/host.h"

int RunExplain(std::span<const std::string> args)
{
    std::filesystem::path dataFolder;
    std::string blazon;
    bool onlyWords = false; // after "--" everything is blazon text
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (onlyWords || arg.empty() || arg[0] != '-') {
            // Non-option arguments are joined with single spaces, so "azure" "a" "bend" reads as
            // "azure a bend".
            blazon += (blazon.empty() ? "" : " ") + arg;
        } else if (arg == "--") {
            onlyWords = true;
        } else if (arg == "--data" && i + 1 < args.size()) {
            dataFolder = args[++i];
        } else {
            std::fprintf(stderr, "vordale explain: %s\n",
                         arg == "--data" ? "--data needs a value" : ("unknown option " + arg).c_str());
            return 2;
        }
    }

    HeadlessHost host(PrintMessageLine);
    auto state = std::make_unique<DrawingState>(host);
    state->dataFolder = dataFolder;
    // Unlike the batch and coverage drawers, a dictionary that cannot be opened ends the command
    // here with status 1.
    if (const auto error = OpenDictionary(*state)) {
        host.ShowMessage(*error);
        return 1;
    }
    const auto explanation = ExplainArms(*state, blazon);
    // Checked before the empty result, so a failure while reading reports its own reason instead
    // of "No blazon entered!".
    if (state->dictionaryFailure) {
        host.ShowMessage(*state->dictionaryFailure);
        return 1;
    }
    if (!explanation) {
        host.ShowMessage("No blazon entered!");
        return 1;
    }
    std::fputs(ShownControls(*explanation).c_str(), stdout);
    return 0;
}
