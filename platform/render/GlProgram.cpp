/*
 * Builds a GL program from two shader sources, or from a stored driver binary when there is one.
 * Build looks in the store under a key made of driver and sources. A hit goes through LoadBinary;
 * a miss or a refused binary falls back to Compile, whose result KeepBinary puts into the store
 * for a later start.
 */
#include "render/GlProgram.h"

#include <epoxy/gl.h>
#include <sched.h>

#include <cstdint>
#include <string_view>

#include "render/ProgramBinaries.h"

namespace render {
namespace {

// One pointer for all GlPrograms, set by UseBinaries. It is not owned, so the store must outlive
// the builds that use it.
ProgramBinaries* binaries = nullptr;

std::string_view GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null on an error, and a string_view must not be built from null.
    return text ? std::string_view(text) : std::string_view();
}

// The cores this process may run on: Mesa's software rasteriser refuses binaries built with
// another count, so a start pinned to fewer cores keeps binaries of its own.
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // 0 stands for an unknown count and still makes a usable key.
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// Which driver built a binary: another renderer, version or core count never reads it.
std::uint64_t ProgramKey(const char* vertexSource, const char* fragmentSource) {
    std::string driver(GlString(GL_RENDERER));
    driver += '\n';
    driver += GlString(GL_VERSION);
    // The separator keeps neighbouring fields from running together: without it, version "4.5"
    // with 12 cores and version "4.51" with 2 cores would both give "4.512".
    driver += '\n';
    driver += std::to_string(UsableCores());
    return ProgramBinaries::Key(driver, vertexSource, fragmentSource);
}

bool DriverKeepsBinaries() {
    // epoxy_gl_version is ten times the major version plus the minor, so 41 means OpenGL 4.1,
    // where program binaries became core; older contexts need the extension.
    if (epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    // A driver may have the calls and yet offer no format, and then there is nothing to store or
    // load.
    return formats > 0;
}

// A program from a stored binary, or 0 when the driver refuses it.
GLuint LoadBinary(const ProgramBinary& binary) {
    GLuint program = glCreateProgram();
    glProgramBinary(program, binary.format, binary.bytes.data(), static_cast<GLsizei>(binary.bytes.size()));
    GLint ok = 0;
    // glProgramBinary reports its outcome as the link status, just as glLinkProgram does.
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    glDeleteProgram(program);
    return 0;
}

void KeepBinary(GLuint program, std::uint64_t key) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    ProgramBinary binary;
    binary.bytes.resize(static_cast<std::size_t>(length));
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.bytes.data());
    if (length <= 0) return;
    // The driver has written the size it really used into length, so the buffer is cut to that
    // before it is kept.
    binary.bytes.resize(static_cast<std::size_t>(length));
    binary.format = format;
    binaries->Keep(key, binary);
}

GLuint CompileStage(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

void GlProgram::UseBinaries(ProgramBinaries* store) { binaries = store; }

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    if (!binaries || !DriverKeepsBinaries()) return Compile(vertexSource, fragmentSource, error);
    const std::uint64_t key = ProgramKey(vertexSource, fragmentSource);
    if (const auto binary = binaries->Find(key)) {
        program_ = LoadBinary(*binary);
        if (program_) return true;
        // Dropped before compiling, so a refused binary does not stay in the store even if the
        // compile fails.
        binaries->Forget(key);
    }
    if (!Compile(vertexSource, fragmentSource, error)) return false;
    KeepBinary(program_, key);
    return true;
}

bool GlProgram::Compile(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    locations_.clear();
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    if (binaries) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    // The shaders are still attached, so this only marks them; GL frees them once the program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(program_);
        // Zero tells the destructor that there is nothing left to delete.
        program_ = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* name) const {
    for (const Location& known : locations_) {
        if (known.name == name) return known.location;
    }
    const int location = glGetUniformLocation(program_, name);
    // A location of -1, for a name that is not an active uniform, is remembered too, so an unused
    // uniform also costs the driver a single lookup.
    locations_.push_back({name, location});
    return location;
}

}  // namespace render
