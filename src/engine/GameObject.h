#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Transform.h"

namespace Engine {

class Scene;

enum class Layer { Default, UI };

// Maps objects and components of a template to their copies while cloning.
class RefMap {
  public:
    void Add(const void* from, void* to, const LifeToken& token);
    template <class T>
    void Remap(Ref<T>& ref) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            // Components are keyed by their Component base, which need not be T's first base.
            const Component* key = ref.Raw();
            auto it = map_.find(key);
            if (it != map_.end()) {
                auto* copy = static_cast<T*>(static_cast<Component*>(it->second.first));
                ref = Ref<T>(copy, it->second.second);
            }
        } else {
            auto it = map_.find(ref.Raw());
            if (it != map_.end())
                ref = Ref<T>(static_cast<T*>(it->second.first), it->second.second);
        }
    }

  private:
    std::unordered_map<const void*, std::pair<void*, LifeToken>> map_;
};

// A node of a scene: name, active flag, layer, transform, ordered children and components.
// Children are owned by their parent, root objects by their scene; a template not in any scene
// is owned by whoever created it (CreateDetached).
class GameObject {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // An object outside every scene: a template to Instantiate from.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    std::string name;
    Layer layer = Layer::Default;
    Transform transform;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active) {
        if (active != active_)
            ++hierarchyVersion_;
        active_ = active;
    }
    bool IsDestroyed() const { return destroyPending_; }
    // Counts every change that can stop an object from running: an activation switched, an
    // object moved in or out of a tree, destroyed or freed (in any scene). The scene's frame
    // loop skips its per-object checks while it stays the same.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }

    ObjectRef GetRef() { return ObjectRef(this, token_); }
    const LifeToken& Token() const { return token_; }

    // Hierarchy
    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t i) const { return *children_.at(i); }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Creates a new empty child as the last child.
    GameObject& CreateChild(std::string childName);
    // Moves this object under newParent at position index (-1: last). newParent must be in the same
    // scene or tree; a null parent makes it a root of its scene.
    void SetParent(GameObject* newParent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // First descendant (depth first, inactive included) with the name, or null.
    GameObject* FindDescendant(const std::string& childName) const;
    Scene* GetScene() const;

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // The first component that is a T, or null. The answer for each type asked is kept (see
    // lookups_): the layout and the hit tests ask every interface object each frame.
    template <class T>
    T* GetComponent() const {
        const void* key = &typeKey<T>;
        for (const Lookup& lookup : lookups_) {
            if (lookup.key == key)
                return static_cast<T*>(lookup.component);
        }
        T* found = nullptr;
        for (const auto& c : components_) {
            if ((found = dynamic_cast<T*>(c.get())) != nullptr)
                break;
        }
        lookups_.push_back({key, const_cast<std::remove_const_t<T>*>(found)});
        return found;
    }
    template <class T>
    T* GetComponentInChildren() const {  // this object first, then descendants depth first
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>())
                return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        for (const auto& child : children_)
            child->GetComponentsInChildren(out);
    }
    template <class T>
    Ref<T> GetComponentRef() const {
        T* t = GetComponent<T>();
        return t ? Ref<T>(t, t->Token()) : Ref<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Whether a component of this object has a Start or an Update for the frame loop.
    bool HasFrameCalls() const { return frameComponents_ > 0; }

  private:
    friend class Scene;
    friend class SceneManager;
    friend GameObject& Instantiate(const GameObject&, GameObject*);
    friend GameObject& Instantiate(const GameObject&, Scene&);
    friend void Destroy(GameObject*);

    void Attach(std::unique_ptr<Component> c);
    std::unique_ptr<GameObject> DetachFromParent();
    std::unique_ptr<GameObject> CloneTree(RefMap& map) const;
    void RemapTree(const RefMap& map);
    // A copy whose references into this tree point at the copy's own objects.
    std::unique_ptr<GameObject> CloneWithRefs() const;
    void AwakeTree();
    void MarkDestroyed();
    void StopRoutinesTree(RoutineRunner& routines) const;
    void DestroyComponents();

    static inline std::uint64_t hierarchyVersion_ = 0;

    bool active_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on root objects of a scene
    std::vector<std::unique_ptr<GameObject>> children_;
    // One address per component type, to tell the types apart without the cost of a cast (never
    // written; not const, so that no two are ever merged).
    template <class T>
    static inline char typeKey = 0;
    // What GetComponent found for each type asked of this object (null for none). Components are
    // only ever added, never taken away while the object lives, so an answer holds until the
    // next Attach, which forgets them all. Declared before the components, so that it outlives
    // them.
    struct Lookup {
        const void* key;
        void* component;
    };
    mutable std::vector<Lookup> lookups_;
    std::vector<std::unique_ptr<Component>> components_;
    int frameComponents_ = 0;  // components with something for the frame loop to call
    LifeToken token_ = MakeLifeToken();
};

// Deep-copies a template under `parent` (last child); a null parent is a std::invalid_argument.
// Components copy what the template defines; references inside the template point at the copies.
// Awake runs on every copied component once the copy is in a scene that has been built.
GameObject& Instantiate(const GameObject& original, GameObject* parent);
// The same, as the last root object of `scene`.
GameObject& Instantiate(const GameObject& original, Scene& scene);
// A root object needs its scene named: Instantiate(original, scene).
GameObject& Instantiate(const GameObject& original, std::nullptr_t) = delete;

// Marks the object and its subtree; they go at the end of the frame, so a handler may destroy its
// own window. Weak references to them read null once the frame has ended.
void Destroy(GameObject* object);

// Weak reference to a component, of its object's lifetime.
template <class T>
Ref<T> RefTo(T* component) {
    return component ? Ref<T>(component, component->Token()) : Ref<T>();
}

}  // namespace Engine
