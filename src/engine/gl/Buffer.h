// Vertex, instance and index data on the graphics side, and the vertex arrays that say how to read it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "engine/gl/Gl.h"

namespace engine::gl {

class Buffer {
 public:
  // An index buffer attaches itself to the vertex array that is bound when it is bound or filled.
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

  void Bind() const { glBindBuffer(target_, name_.Id()); }

  // Replaces the contents with a contiguous list.
  template <class List>
  void Fill(const List& items, GLenum usage = GL_STREAM_DRAW) {
    Bind();
    glBufferData(target_, std::ssize(items) * sizeof(*std::data(items)), std::data(items), usage);
  }

 private:
  Name<glGenBuffers, glDeleteBuffers> name_;
  GLenum target_;
};

// One member of a vertex, which the shader reads as floats; whole numbers arrive scaled to 0 to 1.
struct Attribute {
  GLuint location;
  GLint count;
  GLenum type;
  std::size_t offset;
};

enum class Step { PerVertex, PerInstance };

class VertexArray {
 public:
  void Bind() const { glBindVertexArray(name_.Id()); }

  // Reads the attributes from a buffer of Records, beginning at record `first`. Leaves the array bound.
  template <class Record>
  void Read(const Buffer& buffer, std::initializer_list<Attribute> attributes, Step step = Step::PerVertex,
            std::size_t first = 0) {
    Bind();
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
      const std::size_t offset = first * sizeof(Record) + attribute.offset;
      glEnableVertexAttribArray(attribute.location);
      glVertexAttribPointer(attribute.location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                            sizeof(Record), reinterpret_cast<const void*>(offset));
      glVertexAttribDivisor(attribute.location, step == Step::PerInstance);
    }
  }

 private:
  Name<glGenVertexArrays, glDeleteVertexArrays> name_;
};

}  // namespace engine::gl
