/*
 * Compiles and links a pair of shaders, checking only the link status, since a shader that failed
 * to compile makes the link fail too.
 */
#include "engine/gl/Program.h"

#include <array>
#include <string>

#include "engine/gl/Context.h"

namespace engine::gl {
namespace {

// GLSL ES wants the version line before anything else, so this goes ahead of the caller's source.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

std::string LogOf(GLuint id, decltype(glGetShaderInfoLog) read) {
  // A longer log is cut off, and the zeroed array makes a missing one an empty string.
  std::array<char, 2048> log{};
  read(id, log.size(), nullptr, log.data());
  return log.data();
}

// Gives the compiler's remarks. The shader lives on for as long as the program does.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = std::string(kPreamble).append(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return LogOf(shader, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view vertexShader, std::string_view fragmentShader) : id_(glCreateProgram()) {
  std::string log = Attach(id_, GL_VERTEX_SHADER, vertexShader);
  log += Attach(id_, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(id_);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  log += LogOf(id_, glGetProgramInfoLog);
  // The destructor does not run when the constructor throws, so the program is deleted here, once
  // its log is read.
  glDeleteProgram(id_);
  throw DisplayError("a shader was refused: " + log);
}

}  // namespace engine::gl
