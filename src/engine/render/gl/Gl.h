#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

/// Owners of GL objects. All of this folder needs the Display's context, and is private to the Display.
namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Its owner's share of the memory that has been handed to the driver.
class Footprint {
public:
    explicit Footprint(std::size_t size = 0) : bytes(static_cast<std::int64_t>(size)) { total += bytes; }
    Footprint(Footprint&& other) noexcept : bytes(std::exchange(other.bytes, 0)) {}
    Footprint& operator=(Footprint&& other) noexcept {
        std::swap(bytes, other.bytes);
        return *this;
    }
    ~Footprint() { total -= bytes; }

    static std::int64_t Total() { return total; }

private:
    static inline std::int64_t total = 0;
    std::int64_t bytes;
};

/// Each kind of texture keeps its own unit; a sampler finds it by being called "u" and this name.
enum class Unit { Noise, Patterns, Shapes, SkyMap, LightGrid, StaticShadow, MovingShadow, Scene, SceneDepth, Picture };

void Bind(Unit unit, GLuint texture, GLenum target = GL_TEXTURE_2D);
/// For the texture that was bound last.
void SetSampling(GLenum target, GLenum minFilter, GLenum wrap);

/// A texture that can be drawn into.
struct Target {
    Target(Unit unit, GLenum format, glm::ivec2 size, GLenum filter, GLenum wrap = GL_CLAMP_TO_EDGE);
    void BeginDrawing() const;

    glm::ivec2 size;
    TextureName texture;
    Framebuffer framebuffer;
    Footprint footprint;
};

/// Both stages of a shader, from one text that tells them apart by VERTEX. shaders/engine/common.glsl comes first.
/// One that is missing or faulty is a logged error and draws nothing.
class Program {
public:
    struct Uniform {
        std::string name;
        GLenum type;
        GLint location;
    };

    /// `file` lies in shaders/engine/. `ending` is more source, which errors blame on `endingAddress`.
    explicit Program(std::string_view file, std::string_view defines = "", std::string_view ending = "",
                     std::string_view endingAddress = "");
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// False if it can't be used.
    [[nodiscard]] bool Use() const;
    /// For the program in use. A name that it lacks is ignored.
    void Set(std::string_view name, Vec4 value) const { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Vec4> values) const;
    void Set(std::string_view name, const Mat4& value) const { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Mat4> values) const;
    std::span<const Uniform> Uniforms() const { return uniforms; }

private:
    void ListUniforms();
    GLint Location(std::string_view name) const;

    GLuint id = 0;
    std::vector<Uniform> uniforms;
};

struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
    bool isNormalized = false;
};

/// Vertices on the GPU, whose attributes take the locations from 0 on.
class VertexBuffer {
public:
    VertexBuffer(std::size_t stride, std::initializer_list<Attribute> attributes);

    template <class T>
    void Fill(std::span<const T> vertices, GLenum usage = GL_STREAM_DRAW) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    }
    void Bind() const { glBindVertexArray(layout); }

private:
    VertexArray layout;
    Buffer buffer;
};

/// Runs the program in use over the whole viewport.
void DrawFullScreen();

}  // namespace engine::gl
