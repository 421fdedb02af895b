/*
 * Splits marked-up text into lines of runs in one pass over the characters. Plain characters
 * gather in a pending run, which is flushed with the size on top of a stack before a tag or
 * newline takes effect, so a size change affects only what follows it. PlainText reuses that
 * layout.
 */
#include "engine/core/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::vector<std::vector<TextRun>> RichText::Layout() const {
    std::vector<std::vector<TextRun>> lines;
    const std::string& text = GetText();
    if (text.empty()) return lines;
    std::vector<float> sizes{FontSize()};
    lines.emplace_back();
    std::string run;
    auto flush = [&] {
        if (!run.empty()) lines.back().push_back({run, sizes.back()});
        run.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') {
            flush();
            lines.emplace_back();
            continue;
        }
        // A '<' with no '>' anywhere after it is shown as an ordinary character.
        size_t close = c == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            run += c;
            continue;
        }
        std::string tag = Lower(std::string_view(text).substr(i + 1, close - i - 1));
        i = close;
        flush();
        if (tag == "br") {
            lines.emplace_back();
        } else if (tag.rfind("size=", 0) == 0) {
            std::string value = tag.substr(5);
            float v = std::strtof(value.c_str(), nullptr);
            bool percent = !value.empty() && value.back() == '%';
            // A percentage refers to the label's own size, not the enclosing tag's: at FontSize
            // 36, 50% gives 18 at any depth.
            sizes.push_back(percent ? FontSize() * v / 100 : v);
        } else if (tag == "/size" && sizes.size() > 1) {
            sizes.pop_back();
        }
    }
    flush();
    return lines;
}

std::string RichText::PlainText() const {
    std::string out;
    for (auto& line : Layout()) {
        for (auto& run : line) out += run.text;
        out += '\n';
    }
    // Drops the newline added after the last line.
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace engine
