/*
 * Finds a method by name in a component's table and calls it once the argument kind has been
 * checked. CallMethod is the entry point: Find walks the class's table and its bases, and
 * mismatches end in a logged error that names the object.
 */
#include "engine/MethodTable.h"

#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Vec2: return "Vec2";
        case ArgKind::Vec3: return "Vec3";
        case ArgKind::Color: return "Color";
    }
    return "?";
}

const MethodEntry* MethodTable::Find(std::string_view name) const {
    // Own entries come before those of the base, so a derived class can replace a base method by
    // listing the same name.
    for (const MethodTable* table = this; table; table = table->base_) {
        for (const MethodEntry& entry : table->entries_) {
            if (entry.name == name) return &entry;
        }
    }
    return nullptr;
}

bool CallMethod(Component& target, std::string_view name, const Arg& arg) {
    const MethodEntry* entry = target.Methods().Find(name);
    if (!entry) {
        Log::Error("No method \"", name, "\" to call on ", target.gameObject().name());
        return false;
    }
    ArgKind given = KindOf(arg);
    // The one conversion made: an int 3 reaches a float method as 3.0f, while a float given to an
    // int method is refused.
    if (entry->kind == ArgKind::Float && given == ArgKind::Int) {
        entry->invoke(target, Arg{static_cast<float>(std::get<int>(arg))});
        return true;
    }
    // Must come before invoke, whose std::get would throw on the wrong kind. A method without
    // parameters likewise refuses an argument.
    if (entry->kind != given) {
        Log::Error("Method \"", name, "\" on ", target.gameObject().name(), " takes ", ArgKindName(entry->kind),
                   ", was given ", ArgKindName(given));
        return false;
    }
    entry->invoke(target, arg);
    // True means the method was called; it says nothing about what the method achieved.
    return true;
}

}  // namespace engine
