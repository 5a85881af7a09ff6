// A host for the headless commands: the program's messages go to standard error, one line each;
// the surname and blazon boxes are plain texts.
#pragma once

#include <cstdio>
#include <string>

#include "raster/host.h"

class StderrHost : public Host {
public:
    void ShowMessage(std::string_view text) override
    {
        std::string line(text);
        for (char& c : line)
            if (c == '\n' || c == '\r')
                c = ' ';
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    void SetBusyCursor(bool) override {}
    void EnablePictureCommands() override {}
    std::string NameBoxText() const override { return nameBox; }
    std::string MemoText() const override { return memo; }
    void RestartTimer1() override {}
    void StopTimer1() override {}
    void SetNameBoxText(std::string_view text) override { nameBox = text; }
    void SetMemoText(std::string_view text) override { memo = text; }
    void SetMantlingToggle(bool) override {}

    std::string nameBox;
    std::string memo;
};
