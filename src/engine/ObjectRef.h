#pragma once
#include <memory>

#include "engine/MissingObjectError.h"

namespace Engine {

class GameObject;

// Liveness token shared by an object or component with the weak references to it.
using LifeToken = std::shared_ptr<const char>;
inline LifeToken MakeLifeToken() {
    return std::make_shared<const char>('\0');
}

// Weak reference: reads as null once the target is destroyed (at the end of the frame in which
// Destroy was called). Never dangles: Get() says whether the target still exists, and reaching
// through a reference to a target that is gone raises MissingObjectError.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target, const LifeToken& token) : ptr_(target), token_(token) {}

    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return std::addressof(Target()); }
    T& operator*() const { return Target(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    // Points at the same target even if it is gone (for remapping clones).
    T* Raw() const { return ptr_; }

  private:
    T& Target() const {
        T* target = Get();
        if (target == nullptr)
            throw MissingObjectError(TypeNameOf<T>());
        return *target;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const char> token_;
};

using ObjectRef = Ref<GameObject>;

}  // namespace Engine
