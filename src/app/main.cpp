#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "app/Modules.h"
#include "engine/core/assets/AssetDatabase.h"
#include "game/configs/ContentCheck.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // A fixed threshold: large blocks (a busy level's physics arrays) always get their own mapping and go
    // back to the system when freed. Left to itself the allocator raises the threshold after such a free
    // and later large blocks stay in the heap for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    using namespace Morvane::App;
    InstallModules();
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
    if (const auto& dir = parsed.options->assets) {
        // The same check as --check-assets; play starts only on sound content.
        std::error_code ec;
        if (!std::filesystem::is_directory(*dir, ec)) {
            std::fprintf(stderr, "morvane: --assets: %s is not a folder\n", dir->c_str());
            return 2;
        }
        std::vector<std::string> problems = Morvane::Configs::ContentCheck::CheckAssets(*dir);
        if (!problems.empty()) {
            for (const auto& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
            std::fprintf(stderr, "morvane: the content under %s has %zu problem(s); not playing it\n",
                         dir->c_str(), problems.size());
            return 1;
        }
        setenv("MORVANE_ASSETS", std::filesystem::absolute(*dir, ec).c_str(), 1);
    }
    return parsed.options->headless ? RunHeadless(*parsed.options) : RunWindowed(*parsed.options);
}
