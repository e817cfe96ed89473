// OpenGL ES 3.0 and the owner of one of its objects. The headers of this folder (but Context.h) are
// for the engine's own source files. Every GL object must go while its context is current.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

// Owns one GL name, of a kind that is made and deleted in arrays (glGenBuffers, glDeleteBuffers).
template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Name() { Delete(1, &id_); }

  GLuint Id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace engine::gl
