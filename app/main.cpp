/*
 * Turns the command line into one run and its exit code: 2 for arguments that do not parse, 0
 * after printing the help, otherwise whatever the headless or window run returns.
 */
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
    castle::CommandLine commandLine;
    std::string error;
    if (!castle::ParseCommandLine(argc, argv, commandLine, error)) {
        std::fprintf(stderr, "castle: %s\n", error.c_str());
        return 2;
    }
    switch (commandLine.mode) {
        case castle::CommandLine::Mode::Help: std::fputs(castle::HelpText().c_str(), stdout); return 0;
        case castle::CommandLine::Mode::Run: return castle::RunHeadless(commandLine);
        case castle::CommandLine::Mode::Play: return castle::RunWindow(commandLine);
    }
    return 0;
}
