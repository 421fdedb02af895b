#pragma once

#include <string>

namespace tamsel {

/// Text helpers: cutting, time texts, plural forms and scene names. Texts are handled byte by
/// byte, so the character operations suit ASCII text.
class StringExtensions {
  public:
    StringExtensions() = delete;

    /// "1d 1h 0m" style; leading zero parts are left out, 0 minutes give "".
    static std::string MinutesToText(int minutes);
    /// "m:ss", or "mm:ss" with `withZero` and from 10 minutes on.
    static std::string SecondsToText(int seconds, bool withZero = false);
    /// The three-form plural rule (one / few / many); "" for negative counts outside 10…19 mod 100.
    static std::string FormatCount(int count, const std::string& formOne, const std::string& formFew,
                                   const std::string& formMany);
    /// File name without folder and extension of the scene at `index` in the build list; "" when the
    /// index is not in the build list.
    static std::string GetSceneName(int index);

    static std::string RemoveInBegin(const std::string& ts, char ch);
    static std::string RemoveInEnd(const std::string& ts, char ch);
    /// '?' for an empty text.
    static char GetRandomChar(const std::string& ts);
    /// `ts` cut before the last occurrence of `sub`.
    static std::string RemoveEndAfterSubstring(const std::string& ts, const std::string& sub);
    /// `ts` without the first occurrence of `removeStr`.
    static std::string RemoveSubString(const std::string& ts, const std::string& removeStr);
    /// The text between the first `begin` and the first `end` after it; "" when not found.
    static std::string GetSubString(const std::string& ts, const std::string& begin, const std::string& end);
    /// As above, searching `begin` from `startIndex`. Only when a text is found, `resultIndex` is set
    /// to the index just after `begin`.
    static std::string GetSubString(const std::string& ts, const std::string& begin, const std::string& end,
                                    int startIndex, int& resultIndex);
    /// The text between the last `end` and the last `begin` before it; "" when not found or when `end`
    /// opens the text.
    static std::string GetSubStringFromEnd(const std::string& ts, const std::string& begin,
                                           const std::string& end);
    /// Removes tags named `tag` (at most 50, or one with `once`): with `withMid` the tags and what
    /// they enclose, otherwise only the opening and closing tags. An unclosed tag stays.
    static std::string RemoveTagHTML(const std::string& ts, const std::string& tag, bool withMid, bool once);
    /// Removes the first stretch from `beginTag` through the next `endTag`. `withMid` is unused.
    static std::string RemoveTagStepHTML(const std::string& ts, const std::string& beginTag,
                                         const std::string& endTag, bool withMid);
    static bool IsEmpty(const std::string& str);
    static std::string ToUpperFirst(const std::string& str);
};

}  // namespace tamsel
