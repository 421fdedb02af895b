#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace Utils {

/// Colour packing and the short text of large numbers. Packed colours are 0xAARRGGBB.
class ConvertUtil {
  public:
    ConvertUtil() = delete;

    /// A hexadecimal number with sign, prefix and fraction.
    static constexpr std::string_view RX_ISHEX =
        R"((?<sign>[-+]?)(?<flag>0x|#|&H)(?<num>[\dA-F]+)(?<fractional>(\.[\dA-F]+)?)$)";

    /// Channels are scaled to 0…255 with halves to even; channels outside 0…1 are clamped.
    static int32_t ToInt(engine::Color color);
    static int32_t ToInt(engine::Color32 color);
    static engine::Color ToColor(int32_t value);
    static engine::Color ToColor(engine::Color32 value);
    /// Opaque.
    static engine::Color ToColor(engine::Vector3 value);
    static engine::Color ToColor(engine::Vector4 value);
    static engine::Color32 ToColor32(int32_t value);
    /// Channels are scaled to 0…255 and truncated; channels outside 0…1 are clamped.
    static engine::Color32 ToColor32(engine::Color value);
    static engine::Color32 ToColor32(engine::Vector4 value);
    /// Opaque.
    static engine::Color32 ToColor32(engine::Vector3 value);

    /// Two decimals below 1000 ("999.5"), then thousands ("1.2K") and millions ("2.5M") with one
    /// decimal; halves round to even.
    static std::string ConvertFloat(float value);
    /// Every ',' becomes '.'.
    static std::string Format(const std::string& str);
};

}  // namespace Utils
