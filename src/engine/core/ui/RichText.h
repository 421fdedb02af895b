#pragma once

#include "engine/core/ui/TextGraphic.h"

namespace engine {

/// Label with markup: tags in angle brackets are not shown; <size=N> (pixels) or <size=N%> sets the
/// size of what follows until </size>, <br> breaks the line. Other tags (<b>, <color=...>, ...)
/// are left to the renderer and take no room.
class RichText : public TextGraphic {
  public:
    RichText() : TextGraphic(36) {}
    std::vector<std::vector<TextRun>> Layout() const override;
    /// The text without its tags.
    std::string PlainText() const;
};

}  // namespace engine
