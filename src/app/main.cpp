#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/ContentCheck.h"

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
    if (const auto& dir = parsed.options->checkAssets)
        return Morvane::Configs::ContentCheck::Run(dir->empty() ? engine::AssetDatabase::DefaultRoot()
                                                                : std::filesystem::path(*dir));
    return parsed.options->headless ? RunHeadless(*parsed.options) : RunWindowed(*parsed.options);
}
