#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// A linked GL program with its uniform locations looked up once. Needs a current context.
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links; false with the compiler's log in `error`.
    bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
    unsigned Id() const { return _program; }
    void Use() const;
    /// -1 when the program has no such active uniform.
    int Uniform(const char* name);

  private:
    // Looked up by the caller's text without making a string of it each frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    unsigned _program = 0;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> _uniforms;
};

}  // namespace engine
