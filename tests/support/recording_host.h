// RecordingHost: the headless host of the tests, keeping every message in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raster/host.h"

class RecordingHost : public HeadlessHost {
public:
    RecordingHost() : HeadlessHost([this](std::string_view text) { messages.emplace_back(text); }) {}
    // The sink refers to this object's own list.
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    std::vector<std::string> messages;
};
