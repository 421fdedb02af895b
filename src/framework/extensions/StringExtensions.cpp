/*
 * Formats counts and times as text and cuts strings by markers or tags. Source texts come in by
 * const reference and results are new strings, so no call alters its argument text; resultIndex is
 * the one output parameter. When a marker is not found, the functions that extract text return an
 * empty string, while those that remove text hand it back unchanged.
 */
#include "framework/extensions/StringExtensions.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/scene/SceneManager.h"

namespace tamsel {

namespace {

constexpr int MAX_TAG_REMOVALS = 50;

/// At least `digits` digits, the sign in front of the padding ("-05").
std::string PadDigits(int value, size_t digits) {
    // Widened before taking the magnitude, because the absolute value of the smallest int does not
    // fit in an int.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    std::string text = std::to_string(magnitude);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

}  // namespace

std::string StringExtensions::MinutesToText(int minutes) {
    const int days = minutes / 1440;
    // Whole hours less those already counted as days: 1505 minutes give 1 day, 25 - 24 = 1 hour
    // and 5 minutes.
    const int hours = minutes / 60 - days * 24;
    const int rest = minutes % 60;
    std::string text;
    if (minutes >= 1440) text += std::to_string(days) + "d ";
    // Once a larger part has been written, the smaller ones follow even when zero: 1440 gives "1d
    // 0h 0m" and 60 gives "1h 0m", but 5 gives just "5m".
    if (hours > 0 || !text.empty()) text += std::to_string(hours) + "h ";
    if (rest > 0 || !text.empty()) text += std::to_string(rest) + "m";
    return text;
}

std::string StringExtensions::SecondsToText(int seconds, bool withZero) {
    // This is a minimum width, so longer minute counts are not cut: 65 seconds give "1:05", or
    // "01:05" with withZero, and 6000 give "100:00".
    const size_t minuteDigits = (withZero || seconds >= 600) ? 2 : 1;
    return PadDigits(seconds / 60, minuteDigits) + ":" + PadDigits(seconds % 60, 2);
}

std::string StringExtensions::FormatCount(int count, const std::string& formOne, const std::string& formFew,
                                          const std::string& formMany) {
    const int hundreds = count % 100;
    // Tested before the last digit, which would mislead here: 12 takes formMany although it ends
    // in 2, while 22 takes formFew.
    if (hundreds >= 10 && hundreds <= 19) return formMany;
    const int tens = count % 10;
    if (tens < 0) return "";
    if (tens == 1) return formOne;
    if (tens >= 2 && tens <= 4) return formFew;
    return formMany;
}

std::string StringExtensions::GetSceneName(int index) {
    const std::string path = engine::SceneManager::GetScenePathByBuildIndex(index);
    const size_t slash = path.rfind('/');
    const size_t from = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.rfind('.');
    // A dot inside a folder name is not an extension: in "a.b/Main" the dot at 1 lies before the
    // name's start at 4, so the name runs to the end.
    if (dot == std::string::npos || dot < from) dot = path.size();
    return path.substr(from, dot - from);
}

std::string StringExtensions::RemoveInBegin(const std::string& ts, char ch) {
    const size_t first = ts.find_first_not_of(ch);
    return first == std::string::npos ? std::string() : ts.substr(first);
}

std::string StringExtensions::RemoveInEnd(const std::string& ts, char ch) {
    const size_t last = ts.find_last_not_of(ch);
    return last == std::string::npos ? std::string() : ts.substr(0, last + 1);
}

char StringExtensions::GetRandomChar(const std::string& ts) {
    if (ts.empty()) return '?';
    return ts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ts.size())))];
}

std::string StringExtensions::RemoveEndAfterSubstring(const std::string& ts, const std::string& sub) {
    const size_t at = ts.rfind(sub);
    return at == std::string::npos ? ts : ts.substr(0, at);
}

std::string StringExtensions::RemoveSubString(const std::string& ts, const std::string& removeStr) {
    const size_t at = ts.find(removeStr);
    if (at == std::string::npos) return ts;
    std::string result = ts;
    result.erase(at, removeStr.size());
    return result;
}

std::string StringExtensions::GetSubString(const std::string& ts, const std::string& begin,
                                           const std::string& end) {
    int unused = 0;
    return GetSubString(ts, begin, end, 0, unused);
}

std::string StringExtensions::GetSubString(const std::string& ts, const std::string& begin,
                                           const std::string& end, int startIndex, int& resultIndex) {
    if (startIndex < 0) return "";
    const size_t at = ts.find(begin, static_cast<size_t>(startIndex));
    if (at == std::string::npos) return "";
    const size_t from = at + begin.size();
    const size_t to = ts.find(end, from);
    // An empty stretch counts as not found. For "a[b]c" with "[" and "]", from is 2 and to is 3,
    // giving "b" and a resultIndex of 2.
    if (to == std::string::npos || to == from) return "";
    resultIndex = static_cast<int>(from);
    return ts.substr(from, to - from);
}

std::string StringExtensions::GetSubStringFromEnd(const std::string& ts, const std::string& begin,
                                                  const std::string& end) {
    const size_t to = ts.rfind(end);
    // The length test keeps the unsigned subtraction in the next search from wrapping around. For
    // "[a][b]" with "[" and "]", to is 5 and the opening marker is found at 3, giving "b".
    if (to == std::string::npos || to == 0 || to < begin.size()) return "";
    // `begin` has to end before `end` starts.
    const size_t at = ts.rfind(begin, to - begin.size());
    if (at == std::string::npos) return "";
    const size_t from = at + begin.size();
    if (from >= to) return "";
    return ts.substr(from, to - from);
}

std::string StringExtensions::RemoveTagHTML(const std::string& ts, const std::string& tag, bool withMid,
                                            bool once) {
    // Left without ">" so that an opening tag carrying a value or attributes, such as
    // "<color=red>", also matches.
    const std::string opening = "<" + tag;
    const std::string closing = "</" + tag;
    std::string result = ts;
    const int passes = once ? 1 : MAX_TAG_REMOVALS;
    for (int pass = 0; pass < passes; ++pass) {
        const size_t start = result.find(opening);
        if (start == std::string::npos) break;
        if (withMid) {
            const std::string fullClosing = closing + ">";
            const size_t stop = result.find(fullClosing, start);
            if (stop == std::string::npos) break;
            result.erase(start, stop + fullClosing.size() - start);
        } else {
            const size_t openEnd = result.find('>', start);
            if (openEnd == std::string::npos) break;
            result.erase(start, openEnd + 1 - start);
            // After the erase, start points at the text that followed the opening tag, so the
            // search finds the next closing tag: "<b>x</b>" becomes "x</b>", then "x". If there is
            // none, the opening tag is already gone and the loop goes on to the next one.
            const size_t closeStart = result.find(closing, start);
            if (closeStart == std::string::npos) continue;
            const size_t closeEnd = result.find('>', closeStart);
            if (closeEnd == std::string::npos) continue;
            result.erase(closeStart, closeEnd + 1 - closeStart);
        }
    }
    return result;
}

std::string StringExtensions::RemoveTagStepHTML(const std::string& ts, const std::string& beginTag,
                                                const std::string& endTag, bool /*withMid*/) {
    const size_t start = ts.find(beginTag);
    if (start == std::string::npos) return ts;
    // Searching past beginTag lets both markers be the same text: "|a|b" with "|" twice gives "b".
    const size_t stop = ts.find(endTag, start + beginTag.size());
    if (stop == std::string::npos) return ts;
    std::string result = ts;
    result.erase(start, stop + endTag.size() - start);
    return result;
}

bool StringExtensions::IsEmpty(const std::string& str) {
    return str.empty();
}

std::string StringExtensions::ToUpperFirst(const std::string& str) {
    if (str.empty()) return str;
    std::string result = str;
    // The cast is needed because toupper is undefined for negative values other than EOF, which a
    // plain char may hold.
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

}  // namespace tamsel
