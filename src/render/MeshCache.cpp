/*
 * Keeps one vertex array per shape, with a fixed vertex buffer and an instance buffer refilled on
 * every draw. Init must run first, with an OpenGL context current, since it creates the names and
 * records the attribute layout that DrawInstanced relies on. Attributes 0 and 1 come from the
 * mesh, 2 to 7 from PartInstance.
 */
#include "render/MeshCache.h"

#include <cstddef>

#include "render/PrimitiveMesh.h"

namespace Render {

namespace {
// Reads four floats at the given offset in PartInstance, from whichever buffer is bound to
// GL_ARRAY_BUFFER at the time of the call.
void InstanceAttribute(GLuint location, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(PartInstance),
                          reinterpret_cast<const void*>(offset));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
}
}  // namespace

void MeshCache::Init() {
    for (int i = 0; i < kShapeCount; ++i) {
        ShapeMesh& mesh = shapes_[static_cast<std::size_t>(i)];
        // The loop index doubles as the Shape value, so DrawInstanced can index shapes_ by shape.
        std::vector<MeshVertex> vertices = PrimitiveMesh::Build(static_cast<Engine::Shape>(i));
        mesh.vertexCount = static_cast<GLsizei>(vertices.size());
        mesh.vao.Reset(GenVertexArray());
        mesh.vertices.Reset(GenBuffer());
        mesh.instances.Reset(GenBuffer());
        glBindVertexArray(mesh.vao.Get());
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, nx)));
        // The vertex attributes above keep the buffer they were set with, so rebinding here
        // affects only the instance attributes that follow.
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances.Get());
        InstanceAttribute(2, offsetof(PartInstance, row0));
        InstanceAttribute(3, offsetof(PartInstance, row1));
        InstanceAttribute(4, offsetof(PartInstance, row2));
        InstanceAttribute(5, offsetof(PartInstance, color));
        InstanceAttribute(6, offsetof(PartInstance, color2));
        InstanceAttribute(7, offsetof(PartInstance, pattern));
    }
    // Unbinding keeps later attribute calls from changing the last shape's vertex array.
    glBindVertexArray(0);
}

void MeshCache::DrawInstanced(Engine::Shape shape, const std::vector<PartInstance>& instances) {
    if (instances.empty())
        return;
    ShapeMesh& mesh = shapes_[static_cast<std::size_t>(shape)];
    glBindVertexArray(mesh.vao.Get());
    // The GL_ARRAY_BUFFER binding is not part of the vertex array, so the upload needs its own
    // bind.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances.Get());
    // A fresh store each time lets the driver keep the previous draw's data in flight.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(PartInstance)),
                 instances.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount,
                          static_cast<GLsizei>(instances.size()));
}

}  // namespace Render
