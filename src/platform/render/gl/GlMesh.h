#pragma once
// Meshes uploaded once to the GPU: vertex array, vertex and index buffers, and the bounding
// sphere used to skip what a camera cannot see.

#include <epoxy/gl.h>

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace rs {

class GlMesh {
 public:
  GlMesh() = default;
  ~GlMesh() { release(); }
  GlMesh(GlMesh&& other) noexcept { *this = std::move(other); }
  GlMesh& operator=(GlMesh&& other) noexcept;
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void upload(const MeshData& mesh);
  void release();
  void draw() const;

  bool empty() const { return indexCount_ == 0; }
  GLsizei indexCount() const { return indexCount_; }
  const Vec3& center() const { return center_; }
  float radius() const { return radius_; }

 private:
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint ibo_ = 0;
  GLsizei indexCount_ = 0;
  Vec3 center_{0.0f};
  float radius_ = 0.0f;
};

}  // namespace rs
