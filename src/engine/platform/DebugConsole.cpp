/*
 * Prints log lines to stdout or stderr, keeps the latest and draws them as an overlay window.
 * Install sets a sink that prints and then calls Keep, which fills the deque that Draw reads.
 * Drawing is set up separately: InitGraphics creates a private ImGui context, and without it, or
 * while the overlay is hidden, ProcessEvent, WantsMouse and Draw do nothing. Uninstall drops the
 * lines but leaves that context to ShutdownGraphics.
 */
#include "engine/platform/DebugConsole.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdio>

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* GLSL_VERSION = "#version 300 es";  // WebGL2
#else
constexpr const char* GLSL_VERSION = "#version 330 core";
#endif

std::deque<DebugConsole::Line>& Store() {
    static std::deque<DebugConsole::Line> lines;
    return lines;
}

// Makes the console's ImGui context current for a scope and puts back whatever was current.
class ContextScope {
  public:
    explicit ContextScope(ImGuiContext* context) : _previous(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(_previous); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

  private:
    ImGuiContext* _previous;
};

}  // namespace

void DebugConsole::Install() {
    if (_installed) return;
    _installed = true;
    Debug::SetSink([](LogLevel level, std::string_view text) {
        FILE* out = level == LogLevel::Info ? stdout : stderr;
        const char* prefix = level == LogLevel::Warning ? "warning: "
                             : level == LogLevel::Error ? "error: "
                                                        : "";
        // The view need not end in a null byte, so its length is passed as the precision.
        std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        std::fflush(out);
        Keep(level, text);
    });
}

void DebugConsole::Uninstall() {
    if (!_installed) return;
    _installed = false;
    Debug::SetSink(nullptr);
    Store().clear();
}

const std::deque<DebugConsole::Line>& DebugConsole::Lines() {
    return Store();
}

void DebugConsole::Keep(LogLevel level, std::string_view text) {
    auto& lines = Store();
    // The text is copied because the view may not outlive the call. With 500 lines held, a 501st
    // drops the oldest.
    lines.push_back({level, std::string(text)});
    while (lines.size() > MAX_LINES) lines.pop_front();
}

bool DebugConsole::InitGraphics(void* sdlWindow, void* glContext) {
    if (_context) return true;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGui::GetIO().IniFilename = nullptr;  // nothing of the overlay is worth a file in the working folder
    ImGui::StyleColorsDark();
    bool ok = ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext) &&
              ImGui_ImplOpenGL3_Init(GLSL_VERSION);
    ImGui::SetCurrentContext(previous);
    // A half-finished start is undone: ShutdownGraphics checks which backends registered
    // themselves, and clearing the context lets a later call try again.
    if (!ok) ShutdownGraphics();
    return ok;
}

void DebugConsole::ShutdownGraphics() {
    if (!_context) return;
    {
        // The backends shut down whatever context is current, so it must be ours; the inner block
        // puts the previous one back before ours is destroyed.
        ContextScope scope(_context);
        if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL3_Shutdown();
        if (ImGui::GetIO().BackendPlatformUserData) ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(_context);
    _context = nullptr;
}

void DebugConsole::ProcessEvent(const void* sdlEvent) {
    if (!_context || !_visible) return;
    ContextScope scope(_context);
    ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(sdlEvent));
}

bool DebugConsole::WantsMouse() {
    if (!_context || !_visible) return false;
    ContextScope scope(_context);
    return ImGui::GetIO().WantCaptureMouse;
}

void DebugConsole::Draw() {
    if (!_context || !_visible) return;
    ContextScope scope(_context);
    // Both backends begin their frame before ImGui does, as the SDL one supplies the display size
    // and input that NewFrame uses.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_FirstUseEver);
    // On a 1280 by 720 display this gives 1264 by 288, and later resizing by the user is kept.
    ImGui::SetNextWindowSize({io.DisplaySize.x - 16, io.DisplaySize.y * 0.4f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.75f);
    if (ImGui::Begin("Console")) {
        ImGui::BeginChild("Lines");
        for (const auto& line : Store()) {
            ImVec4 colour = line.Level == LogLevel::Error     ? ImVec4{1.0f, 0.45f, 0.45f, 1}
                            : line.Level == LogLevel::Warning ? ImVec4{1.0f, 0.85f, 0.40f, 1}
                                                              : ImVec4{0.90f, 0.90f, 0.90f, 1};
            // The "%s" keeps percent signs in a logged line from being read as a format.
            ImGui::TextColored(colour, "%s", line.Text.c_str());
        }
        // Follow new lines unless the reader has scrolled back.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
        ImGui::EndChild();
    }
    // End is needed even when Begin returns false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
