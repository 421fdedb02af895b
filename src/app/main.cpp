#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    using namespace Morvane::App;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "morvane: %s\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    if (!parsed.options->headless) std::printf("This build has no window yet; running headless.\n");
    return RunHeadless(*parsed.options);
}
