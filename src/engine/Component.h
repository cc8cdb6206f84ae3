#pragma once
#include <memory>
#include <type_traits>

#include "engine/ObjectRef.h"
#include "engine/Routine.h"

namespace Engine {

class GameObject;
class RefMap;
class Runtime;
struct Transform;

// Behaviour or data attached to a GameObject. Copying a component (for Instantiate) copies what
// its template defines; the owner and life token are never copied.
class Component {
  public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const LifeToken& Token() const { return token_; }
    // The runtime of the scene this component's object is in: null outside every scene, or in a
    // scene built by hand.
    Runtime* GetRuntime() const;

    // A deep copy for a cloned object; references into the cloned tree are fixed by RemapRefs.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Points references to objects of the template at their copies in the clone.
    virtual void RemapRefs(const RefMap&) {}

    virtual void Awake() {}      // once, when the component joins an object of a scene
    virtual void Start() {}      // once, before its first Update
    virtual void Update() {}     // every frame while enabled and its object active
    virtual void OnDestroy() {}  // when its object is destroyed or its scene unloaded
    // Whether the scene's frame loop has anything to call on it: false for a component that
    // overrides neither Start nor Update (data that systems read, such as a mesh or a collider),
    // so that the loop passes over objects made only of such.
    virtual bool HasFrameCalls() const { return true; }

    bool enabled = true;

  protected:
    // Routines run on the owning scene and stop when this component goes. Only the component
    // itself starts and stops them: a routine is part of the behaviour it implements.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);

    Component() = default;
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    LifeToken token_ = MakeLifeToken();
    bool awoken_ = false;
    bool started_ = false;
};

// CRTP helper: a component whose Clone is its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // Known from the type: Derived or a class between it and Component overrides Start or Update.
    bool HasFrameCalls() const override {
        using Hook = void (Component::*)();
        return !std::is_same_v<decltype(&Derived::Start), Hook> ||
               !std::is_same_v<decltype(&Derived::Update), Hook>;
    }
};

}  // namespace Engine
