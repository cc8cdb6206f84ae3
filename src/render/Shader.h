#pragma once
#include <string>

#include "render/GlHandle.h"

namespace Render {

// A linked GLSL program.
class Shader {
  public:
    // False with the compiler's or linker's message when the sources do not build.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void Use() const { glUseProgram(program_.Get()); }
    GLint Uniform(const char* uniformName) const {
        return glGetUniformLocation(program_.Get(), uniformName);
    }
    GLuint Id() const { return program_.Get(); }

  private:
    GlProgram program_;
};

}  // namespace Render
