#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

struct ImGuiContext;

namespace engine {

/// The in-game console overlay: keeps the latest console lines (they still reach stdout and
/// stderr) and draws them in a Dear ImGui window over the game while it is shown. It keeps its own
/// ImGui context so other ImGui users in the process are not disturbed.
class DebugConsole {
  public:
    static constexpr size_t MAX_LINES = 500;

    struct Line {
        LogLevel Level = LogLevel::Info;
        std::string Text;
    };

    /// Starts keeping console lines. Idempotent.
    static void Install();
    /// Restores plain console output and forgets the lines.
    static void Uninstall();
    static const std::deque<Line>& Lines();

    static void SetVisible(bool visible) { _visible = visible; }
    static bool IsVisible() { return _visible; }

    /// Needs the window's current GL context; the overlay's ImGui platform and GL backends start here.
    static bool InitGraphics(void* sdlWindow, void* glContext);
    static void ShutdownGraphics();
    /// Lets the overlay see a window event (scrolling its list).
    static void ProcessEvent(const void* sdlEvent);
    /// The pointer is over the shown overlay (or dragging in it): the game should not get it.
    static bool WantsMouse();
    /// Draws the overlay into the current framebuffer when it is shown.
    static void Draw();

  private:
    static void Keep(LogLevel level, std::string_view text);

    static inline bool _visible = false;
    static inline bool _installed = false;
    static inline ImGuiContext* _context = nullptr;
};

}  // namespace engine
