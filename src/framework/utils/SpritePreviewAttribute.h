#pragma once

namespace Utils {

/// Editor marker: show this sprite field with a preview of the sprite. No run-time behaviour.
struct SpritePreviewAttribute {};

}  // namespace Utils
