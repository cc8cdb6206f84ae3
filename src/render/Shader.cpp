/*
 * Turns a vertex and a fragment source into a linked GL program. Build compiles both stages
 * through Compile, links them and stores the program in program_, which Use and Uniform read; on
 * failure it fills error from InfoLog. A GL context must be current.
 */
#include "render/Shader.h"

#include <vector>

namespace Render {

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL reports length 0 when there is no log; the one zero byte then makes the result an empty
    // string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

bool Shader::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                   std::string& error) {
    std::string detail;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, detail);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, detail) : 0;
    if (vs == 0 || fs == 0) {
        if (vs != 0)
            glDeleteShader(vs);
        error = std::string("shader ") + name + " does not compile: " + detail;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached is only marked for deletion, and goes away with its program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string("shader ") + name + " does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // Reached only after a good link, so a failed Build leaves program_ untouched. Uniform
    // locations belong to one program and must be asked for again after this.
    program_.Reset(program);
    return true;
}

}  // namespace Render
