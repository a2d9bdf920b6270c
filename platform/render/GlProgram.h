// A linked GLSL 3.30 program. Needs a current OpenGL context; OpenGL names are plain unsigned
// so that GL headers stay out of ours.
#pragma once

#include <string>
#include <vector>

namespace render {

class ProgramBinaries;

class GlProgram {
public:
    // While set, Build loads a program from the store's binary when it has one and keeps the
    // binary of each program it compiles; null (the default): always compiled from source.
    static void UseBinaries(ProgramBinaries* store);

    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with a one-line `error`) when a stage does not compile or the program does not link.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    // The uniform's location, asked of the driver once per name: the renderers ask for every
    // uniform every frame, and the driver's lookup goes through its name table each time.
    int Uniform(const char* name) const;

private:
    bool Compile(const char* vertexSource, const char* fragmentSource, std::string& error);

    struct Location {
        std::string name;
        int location;
    };
    unsigned program_ = 0;
    mutable std::vector<Location> locations_;
};

}  // namespace render
