/*
 * Copies a mesh into GPU buffers and draws it later without touching the source data again. An
 * upload first frees what the object held, then records the bounding sphere, the buffers and the
 * attribute layout under one vertex array, so a draw needs that single bind. An index count and
 * names of zero mean there is nothing to draw. A GL context must be current for uploads, draws and
 * the release of live buffers.
 */
#include "platform/render/gl/GlMesh.h"

#include <cstddef>

#include "platform/render/gl/GlProgram.h"

namespace rs {

GlMesh& GlMesh::operator=(GlMesh&& other) noexcept {
  if (this != &other) {
    release();
    vao_ = other.vao_;
    vbo_ = other.vbo_;
    ibo_ = other.ibo_;
    indexCount_ = other.indexCount_;
    center_ = other.center_;
    radius_ = other.radius_;
    // The source gives up its names here, otherwise its destructor would delete the buffers this
    // object now owns.
    other.vao_ = other.vbo_ = other.ibo_ = 0;
    other.indexCount_ = 0;
  }
  return *this;
}

void GlMesh::release() {
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  vao_ = vbo_ = ibo_ = 0;
  indexCount_ = 0;
}

void GlMesh::upload(const MeshData& mesh) {
  release();
  const Bounds b = mesh.bounds();
  center_ = b.center();
  radius_ = 0.0f;
  // The radius reaches the farthest vertex from the box centre, which is often tighter than half
  // the box diagonal.
  for (const Vertex& v : mesh.vertices) radius_ = std::max(radius_, glm::length(v.position - center_));
  // Without indices the names stay 0, so draw() returns early and empty() is true, though the
  // sphere is already updated.
  if (mesh.indices.empty()) return;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be made while vao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(kPattern);
  // Not normalised, unlike the colour: a pattern byte of 3 reaches the shader as 3.0, while a
  // colour byte of 255 becomes 1.0.
  glVertexAttribPointer(kPattern, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, pattern)));
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(mesh.indices.size());
}

void GlMesh::draw() const {
  if (!vao_) return;
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace rs
