#pragma once
// A linked GL shader program. Sources are written in the subset GL 3.3 core and GLES 3 share;
// the version line is put in front here.

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace rs {

class GlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GlProgram {
 public:
  GlProgram() = default;
  // Throws GlError with the driver's log and the program's name.
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  void use() const { glUseProgram(id_); }

 private:
  GLuint id_ = 0;
};

// Attribute slots shared by every program.
enum AttributeSlot : GLuint { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kPattern = 4 };

}  // namespace rs
