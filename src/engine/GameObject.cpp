/*
 * Keeps the tree of game objects, in which a parent owns its children and a scene owns the roots
 * through unique_ptr. Moving an object means taking that pointer out of one list and putting it
 * into another, so the object's address stays the same. Components wake at most once, guarded by
 * awoken_, and only when their tree hangs in a scene that is no longer being built. Copies are
 * made in two passes, first the objects and then the references between them. Destruction is
 * marked at once but handed to the scene's queue to be finished.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene.h"

namespace Engine {

void RefMap::Add(const void* from, void* to, const LifeToken& token) {
    map_[from] = {to, token};
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    transform.owner = this;
}

GameObject::~GameObject() {
    ++hierarchyVersion_;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string objectName) {
    return std::make_unique<GameObject>(std::move(objectName));
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_)
            return false;
    }
    return true;
}

// Only the root's scene_ is consulted, so moving a branch needs no update in its descendants.
Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr)
        root = root->parent_;
    return root->scene_;
}

GameObject& GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    child->parent_ = this;
    child->layer = layer;
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

// Hands ownership to the caller: dropping the result deletes the object. The result is empty when
// neither a parent nor a scene holds it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    ++hierarchyVersion_;
    std::unique_ptr<GameObject> self;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == this; });
        // The pointer must leave its slot before the erase, which would otherwise delete this
        // object in the middle of its own method.
        self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
    } else if (scene_ != nullptr) {
        scene_->RemoveRoot(this, self);
        scene_ = nullptr;
    }
    return self;
}

void GameObject::SetParent(GameObject* newParent, int index) {
    // Already under this parent with no place asked for: it just becomes the last child, without
    // detaching or waking.
    if (newParent == parent_ && index < 0 && newParent != nullptr) {
        SetSiblingIndex(-1);
        return;
    }
    // Climbs from the new parent itself, so an object cannot become its own parent either. Checked
    // before detaching, so a refused move leaves the tree as it was.
    for (const GameObject* o = newParent; o != nullptr; o = o->parent_) {
        if (o == this)
            throw std::logic_error("SetParent would make a cycle");
    }
    // Must be read before detaching, which cuts the links GetScene climbs; a move to the root
    // level still needs it.
    Scene* scene = GetScene();
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self)
        throw std::logic_error("SetParent on an object that nobody owns");
    if (newParent == nullptr) {
        if (scene == nullptr)
            throw std::logic_error("SetParent(null) outside every scene");
        scene->InsertRoot(std::move(self), index);
        return;
    }
    parent_ = newParent;
    auto& siblings = newParent->children_;
    auto pos = (index < 0 || index > static_cast<int>(siblings.size())) ? siblings.end()
                                                                        : siblings.begin() + index;
    siblings.insert(pos, std::move(self));
    // Moved out of a template into a live scene: wakes like an instantiated object.
    if (Scene* now = GetScene(); now != nullptr && !now->building_)
        AwakeTree();
}

int GameObject::SiblingIndex() const {
    if (parent_ == nullptr)
        return scene_ ? scene_->RootIndex(this) : 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

// The index counts places after the object has been taken out: with A, B, C, moving A to 1 gives
// B, A, C. A negative or too large index puts a child last. An object with neither parent nor
// scene is left alone.
void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        if (scene_ == nullptr)
            return;
        Scene* scene = scene_;
        std::unique_ptr<GameObject> self;
        scene->RemoveRoot(this, self);
        scene->InsertRoot(std::move(self), index);
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    auto pos = (index < 0 || index > static_cast<int>(siblings.size())) ? siblings.end()
                                                                        : siblings.begin() + index;
    siblings.insert(pos, std::move(self));
}

// Searches depth first, so a deep match under an earlier child wins over a direct child further
// on. The object itself is not tested.
GameObject* GameObject::FindDescendant(const std::string& childName) const {
    for (const auto& child : children_) {
        if (child->name == childName && !child->destroyPending_)
            return child.get();
        if (GameObject* found = child->FindDescendant(childName))
            return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    if (c->HasFrameCalls())
        ++frameComponents_;
    components_.push_back(std::move(c));
    // Lookups remembered so far were made without the new component.
    lookups_.clear();
    Scene* scene = GetScene();
    // In a scene under construction, or outside any scene, waking is left to AwakeTree. The flag
    // is set before the call so that Awake cannot be entered twice.
    if (scene != nullptr && !scene->building_ && !ref.awoken_) {
        ref.awoken_ = true;
        ref.Awake();
    }
}

// First pass of a copy: its components still hold the original's references, while the map gathers
// each old address with its counterpart. The copy has no parent or scene yet.
std::unique_ptr<GameObject> GameObject::CloneTree(RefMap& map) const {
    auto copy = std::make_unique<GameObject>(name);
    copy->layer = layer;
    copy->active_ = active_;
    copy->transform.localPosition = transform.localPosition;
    copy->transform.localRotation = transform.localRotation;
    copy->transform.localScale = transform.localScale;
    map.Add(this, copy.get(), copy->token_);
    for (const auto& c : components_) {
        auto cc = c->Clone();
        cc->owner_ = copy.get();
        map.Add(c.get(), cc.get(), cc->token_);
        copy->components_.push_back(std::move(cc));
        // Components are added here without Attach, which would have counted them.
        copy->frameComponents_ = frameComponents_;
    }
    for (const auto& child : children_) {
        if (child->destroyPending_)
            continue;
        auto childCopy = child->CloneTree(map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

std::unique_ptr<GameObject> GameObject::CloneWithRefs() const {
    RefMap map;
    std::unique_ptr<GameObject> copy = CloneTree(map);
    // Waits for the full map, since a component may refer to an object copied after it.
    copy->RemapTree(map);
    return copy;
}

void GameObject::RemapTree(const RefMap& map) {
    for (auto& c : components_)
        c->RemapRefs(map);
    for (auto& child : children_)
        child->RemapTree(map);
}

void GameObject::AwakeTree() {
    // Indexed loops that reread the size, because an Awake may add components or children and so
    // invalidate iterators. An object's own components wake before its children's.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->AwakeTree();
}

// Marks the whole branch, so a later Destroy of a descendant returns early and does not queue it
// separately.
void GameObject::MarkDestroyed() {
    ++hierarchyVersion_;
    destroyPending_ = true;
    for (auto& child : children_)
        child->MarkDestroyed();
}

void GameObject::StopRoutinesTree(RoutineRunner& routines) const {
    for (const auto& c : components_)
        routines.StopOwnedBy(c->Token());
    for (const auto& child : children_)
        child->StopRoutinesTree(routines);
}

// Children go first, the reverse of AwakeTree, so a parent's components are told after those below
// them.
void GameObject::DestroyComponents() {
    for (auto& child : children_)
        child->DestroyComponents();
    // A component that never woke (a half-built scene) has nothing to undo.
    for (auto& c : components_) {
        if (c->awoken_)
            c->OnDestroy();
    }
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    if (parent == nullptr)
        throw std::invalid_argument("Instantiate of \"" + original.name + "\" without a parent");
    // The copy is complete before it is linked, so the original itself may serve as parent.
    // Linking comes before waking so that Awake can already reach the parent and scene.
    std::unique_ptr<GameObject> copy = original.CloneWithRefs();
    GameObject& ref = *copy;
    copy->parent_ = parent;
    parent->children_.push_back(std::move(copy));
    if (Scene* scene = ref.GetScene(); scene != nullptr && !scene->building_)
        ref.AwakeTree();
    return ref;
}

GameObject& Instantiate(const GameObject& original, Scene& scene) {
    std::unique_ptr<GameObject> copy = original.CloneWithRefs();
    GameObject& ref = *copy;
    scene.InsertRoot(std::move(copy), -1);
    if (!scene.building_)
        ref.AwakeTree();
    return ref;
}

// Null or an already marked object is ignored. The object stays linked in the tree here, which
// lets GetScene find its scene; outside a scene it is only marked.
void Destroy(GameObject* object) {
    if (object == nullptr || object->destroyPending_)
        return;
    object->MarkDestroyed();
    if (Scene* scene = object->GetScene()) {
        // Its routines never resume again, not even later in this frame.
        object->StopRoutinesTree(scene->Routines());
        scene->QueueDestroy(object);
    }
}

}  // namespace Engine
