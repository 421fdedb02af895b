#include "engine/core/ui/Text.h"

namespace engine {

std::vector<std::vector<TextRun>> Text::Layout() const {
    std::vector<std::vector<TextRun>> lines;
    std::string_view text = GetText();
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        lines.push_back({TextRun{std::string(line), FontSize()}});
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine
