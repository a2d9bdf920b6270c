// Handles to engine objects that read as empty once their target is destroyed.
// Every GameObject and Component owns a lifetime token; a Handle watches it, so a reference
// to a destroyed object is skipped with one `if` instead of dangling.
#pragma once

#include <memory>

namespace engine {

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<char> Watch() const { return token_; }
    void End() { token_.reset(); }
    bool Alive() const { return token_ != nullptr; }

private:
    std::shared_ptr<char> token_;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target) {   // NOLINT: implicit on purpose, like a pointer
        if (target) token_ = target->GetLifetime().Watch();
    }
    template <typename U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::weak_ptr<char> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
