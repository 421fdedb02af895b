/*
 * Compiles and links a vertex and a fragment shader into one OpenGL program and caches its uniform
 * locations. Build replaces the held program only after a successful link, so a failed one leaves
 * the previous program usable and its reason in the error text. The GL calls, including the
 * destructor's, need a current context.
 */
#include "engine/render/ShaderProgram.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <vector>

namespace engine {

namespace {

GLuint Compile(GLenum type, std::string_view source, std::string& error) {
    GLuint shader = glCreateShader(type);
    const char* text = source.data();
    auto length = GLint(source.size());
    // The length is passed because a string_view need not end in a zero byte.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint size = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
        // At least one zero byte, so an empty log still reads as a valid string.
        std::vector<char> log(size_t(size > 1 ? size : 1), '\0');
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (_program) glDeleteProgram(_program);
}

bool ShaderProgram::Build(std::string_view vertexSource, std::string_view fragmentSource,
                          std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint size = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &size);
        std::vector<char> log(size_t(size > 1 ? size : 1), '\0');
        glGetProgramInfoLog(program, GLsizei(log.size()), nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return false;
    }
    if (_program) glDeleteProgram(_program);
    _program = program;
    // Locations belong to the old program and may differ in the new one.
    _uniforms.clear();
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(_program);
}

int ShaderProgram::Uniform(const char* name) {
    auto it = _uniforms.find(std::string_view(name));
    if (it != _uniforms.end()) return it->second;
    // A name the program lacks gives -1, which is cached too and which glUniform calls ignore.
    int loc = glGetUniformLocation(_program, name);
    _uniforms.emplace(name, loc);
    return loc;
}

}  // namespace engine
