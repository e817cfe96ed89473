// A linked pair of shaders. The sources are GLSL ES 3.00 without their version and precision lines.
#pragma once

#include <string_view>

#include "engine/gl/Gl.h"
#include "engine/math/Math.h"

namespace engine::gl {

class Program {
 public:
  // Throws DisplayError with the driver's log.
  Program(std::string_view vertexShader, std::string_view fragmentShader);
  ~Program() { glDeleteProgram(id_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(id_); }

  // These set a uniform of the program, which must be in use.
  void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, const Vec2& value) const { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Vec3& value) const { glUniform3fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Vec4& value) const { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Find(name), 1, false, &value[0].x);
  }

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(id_, name); }

  GLuint id_;
};

}  // namespace engine::gl
