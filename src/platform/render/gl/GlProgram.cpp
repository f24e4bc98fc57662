/*
 * Turns a pair of shader sources into a linked program that owns its GL name. Both stages get the
 * version line for the running context, are compiled, then linked with fixed attribute slots, so
 * one vertex layout fits different programs. A failure at either step frees what was made so far
 * and throws GlError with the driver's log.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace rs {
namespace {

std::string header() {
  // GLES contexts need their own version line and a default float precision.
  return epoxy_is_desktop_gl() ? "#version 330 core\n"
                               : "#version 300 es\nprecision highp float;\n";
}

GLuint compile(const char* name, GLenum type, const char* source) {
  // GLSL wants the version line before other code, so sources must come without one; defines that
  // callers put in front of a source land after it.
  const std::string full = header() + source;
  const GLuint shader = glCreateShader(type);
  const char* text = full.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so log.data() is a valid empty string when the driver reports no
    // log.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw GlError(std::string("the ") + name + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                  " shader does not compile: " + log.data());
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader must be freed
    // here.
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // Slots take effect at link time, so they must be set before glLinkProgram. Names that a program
  // does not use do no harm.
  glBindAttribLocation(id_, kPosition, "aPosition");
  glBindAttribLocation(id_, kNormal, "aNormal");
  glBindAttribLocation(id_, kColor, "aColor");
  glBindAttribLocation(id_, kPattern, "aPattern");
  glBindAttribLocation(id_, kUv, "aUv");
  glLinkProgram(id_);
  // The program keeps attached shaders alive; GL frees them together with it.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetProgramInfoLog(id_, length, nullptr, log.data());
    glDeleteProgram(id_);
    id_ = 0;
    throw GlError(std::string("the ") + name + " shader program does not link: " + log.data());
  }
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

}  // namespace rs
