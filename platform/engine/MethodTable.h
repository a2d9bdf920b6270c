// Methods a component offers to be called by name: delayed calls, tween callbacks and button
// bindings all go through one table per class. An unknown name or a wrong argument kind logs
// an error and does nothing.
//
//   const MethodTable& Methods() const override {
//       static const MethodTable table{{
//           Method("LoadNextScene", &SplashIntroScene::LoadNextScene),
//       }};
//       return table;
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Arg.h"

namespace engine {

class Component;

struct MethodEntry {
    std::string name;
    ArgKind kind;
    std::function<void(Component&, const Arg&)> invoke;
};

class MethodTable {
public:
    MethodTable() = default;
    MethodTable(std::initializer_list<MethodEntry> entries, const MethodTable* base = nullptr)
        : entries_(entries), base_(base) {}

    const MethodEntry* Find(std::string_view name) const;

private:
    std::vector<MethodEntry> entries_;
    const MethodTable* base_ = nullptr;
};

namespace detail {
template <typename T> constexpr ArgKind KindFor();
template <> constexpr ArgKind KindFor<int>() { return ArgKind::Int; }
template <> constexpr ArgKind KindFor<float>() { return ArgKind::Float; }
template <> constexpr ArgKind KindFor<std::string>() { return ArgKind::String; }
template <> constexpr ArgKind KindFor<Vec2>() { return ArgKind::Vec2; }
template <> constexpr ArgKind KindFor<Vec3>() { return ArgKind::Vec3; }
template <> constexpr ArgKind KindFor<Color>() { return ArgKind::Color; }
}  // namespace detail

template <typename T>
MethodEntry Method(std::string name, void (T::*fn)()) {
    return {std::move(name), ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }};
}

template <typename T, typename P>
MethodEntry Method(std::string name, void (T::*fn)(P)) {
    using V = std::remove_cvref_t<P>;
    return {std::move(name), detail::KindFor<V>(),
            [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(std::get<V>(a)); }};
}

// Calls `name` on `target` with `arg`; logs an error and returns false when the target's
// table has no such method or the argument kind does not match (an int is accepted for a float).
bool CallMethod(Component& target, std::string_view name, const Arg& arg = {});

}  // namespace engine
