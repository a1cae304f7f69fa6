/*
 * Wraps the GL calls for textures, render targets, shader programs and vertex layouts. A Program
 * joins its sources, compiles both stages, links them and lists its uniforms; a ContentError on
 * the way is logged and leaves the id at 0, which Use reports. Much of this works through GL's
 * current state: Bind leaves its unit active for the texture calls that follow, and Set writes to
 * the program in use.
 */
#include "engine/render/gl/Gl.h"

#include <array>

#include "engine/core/Content.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace engine::gl {
namespace {

using Message = std::array<char, 2048>;

std::string ReadSource(std::string_view file) {
    return Global<Content>().Read(fmt::format("shaders/engine/{}.glsl", file));
}

void AttachStage(GLuint program, GLenum stage, std::string_view body) {
    // The version has to be the very first line of a shader, so it goes ahead of the defines in
    // the body.
    const std::string source =
        fmt::format("#version 300 es\n{}{}", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This merely marks the shader, which lives on while it is attached and goes with the program.
    // Done before the throw, it covers a failed compilation too.
    glDeleteShader(shader);
    if (!isCompiled) throw ContentError(message.data());
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    Message message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    if (!isLinked) throw ContentError(message.data());
}

}  // namespace

void Bind(Unit unit, GLuint texture, GLenum target) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(target, texture);
}

void SetSampling(GLenum target, GLenum minFilter, GLenum wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    // Magnifying knows no mipmaps, so a filter such as GL_LINEAR_MIPMAP_LINEAR becomes plain
    // GL_LINEAR here.
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(target, axis, static_cast<GLint>(wrap));
    }
}

Target::Target(Unit unit, GLenum format, glm::ivec2 size, GLenum filter, GLenum wrap)
    : size(size), footprint(static_cast<std::size_t>(size.x) * size.y * (format == GL_DEPTH_COMPONENT16 ? 2 : 4)) {
    Bind(unit, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, filter, wrap);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Any format other than GL_RGBA8 is taken for depth; another colour format would need its own
    // case here and perhaps in the footprint.
    const GLenum attachment = format == GL_RGBA8 ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void Target::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

Program::Program(std::string_view file, std::string_view defines, std::string_view ending,
                 std::string_view endingAddress)
    : id(glCreateProgram()) {
    try {
        // The line count restarts after the defines and the common source, so that errors give
        // lines of the file itself. The ending, which the fragment stage alone receives, restarts
        // it again.
        const std::string body = fmt::format("{}\n{}\n#line 1\n{}", defines, ReadSource("common"), ReadSource(file));
        AttachStage(id, GL_VERTEX_SHADER, body);
        AttachStage(id, GL_FRAGMENT_SHADER, fmt::format("{}\n#line 1\n{}\n", body, ending));
        Link(id);
        ListUniforms();
    } catch (const ContentError& fault) {
        Log::Error("{}: the shader can't be used: {}",
                   endingAddress.empty() ? fmt::format("shaders/engine/{}.glsl", file) : std::string(endingAddress),
                   fault.what());
        // With the id at 0, the destructor's delete does nothing.
        glDeleteProgram(std::exchange(id, 0));
    }
}

bool Program::Use() const {
    // For a failed program this is 0, which also takes the previous program out of use.
    glUseProgram(id);
    return id != 0;
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view name, std::span<const Mat4> values) const {
    if (!values.empty()) {
        glUniformMatrix4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
    }
}

void Program::ListUniforms() {
    // glUniform1i below writes to the program in use, so this has to come first.
    glUseProgram(id);
    const GLuint frameBlock = glGetUniformBlockIndex(id, "Frame");
    if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(id, frameBlock, 0);

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, text.size(), nullptr, &length, &type, text.data());
        const GLint location = glGetUniformLocation(id, text.data());
        // Members of a uniform block have no location of their own; they are filled through the
        // block's buffer.
        if (location < 0) continue;
        const std::string_view name = text.data();
        // A sampler called "uShapes" matches Unit::Shapes and is set to 2 for good. Other uniforms
        // are listed for Set to find.
        if (const std::optional<Unit> unit = name.front() == 'u' ? EnumFromName<Unit>(name.substr(1)) : std::nullopt) {
            glUniform1i(location, static_cast<GLint>(*unit));
        } else {
            // GL reports an array with its first index, as in "uItems[0]"; it is listed as
            // "uItems".
            uniforms.push_back({std::string(name.substr(0, name.find('['))), type, location});
        }
    }
}

GLint Program::Location(std::string_view name) const {
    const auto found = std::ranges::find(uniforms, name, &Uniform::name);
    return found == uniforms.end() ? -1 : found->location;
}

VertexBuffer::VertexBuffer(std::size_t stride, std::initializer_list<Attribute> attributes) {
    // The layout has to be bound before the attributes are described, as it records them together
    // with the buffer they read. Binding the layout is then enough for drawing.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.isNormalized,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void DrawFullScreen() {
    // No buffer feeds these three vertices, so the vertex stage has to place them by gl_VertexID.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl
