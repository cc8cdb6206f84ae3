/*
 * Wraps OpenGL's create and delete calls, most of which take a count and an array, as functions of
 * one name, so that each delete fits GlHandle's template parameter.
 */
#include "render/GlHandle.h"

#include <SDL.h>

namespace Render {

namespace GlDelete {
void Buffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void VertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void Texture(GLuint id) {
    glDeleteTextures(1, &id);
}
void Framebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
void Renderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
void Program(GLuint id) {
    glDeleteProgram(id);
}
bool ContextIsCurrent() {
    // SDL answers for the calling thread, so a handle released on a thread without a context skips
    // its delete.
    return SDL_GL_GetCurrentContext() != nullptr;
}
}  // namespace GlDelete

GLuint GenBuffer() {
    // Zero is what GlHandle treats as empty.
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
GLuint GenVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return id;
}
GLuint GenTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}
GLuint GenFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return id;
}
GLuint GenRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return id;
}

}  // namespace Render
