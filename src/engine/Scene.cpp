/*
 * Keeps the object trees of a scene and drives their lifecycle: waking, starting, updating and
 * freeing. A frame walks a flat snapshot of the active objects instead of the trees, so components
 * may create, move or destroy objects while they run. Destruction takes two steps: QueueDestroy
 * only notes the object, and FlushDestroyed later tears down its components and frees it. A frame
 * calls Update, then FlushDestroyed; BeginFrame may come before them to set an earlier mark for
 * new routines.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace Engine {

Scene::Scene(std::string name, Runtime* runtime) : name_(std::move(name)), runtime_(runtime) {}

// Routines go while the objects they may use still exist, and every root's components are torn
// down before the first root is freed, so one tree's teardown can still reach another tree.
Scene::~Scene() {
    routines_.Clear();
    for (auto& root : roots_)
        root->DestroyComponents();
    roots_.clear();
}

GameObject& Scene::CreateObject(std::string objectName) {
    return AdoptRoot(std::make_unique<GameObject>(std::move(objectName)));
}

// During a build the new object stays asleep, since SceneManager::LoadNow wakes all roots
// afterwards; at other times it wakes here, already linked to the scene.
GameObject& Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    InsertRoot(std::move(object), -1);
    if (!building_)
        ref.AwakeTree();
    return ref;
}

// With three roots, index 1 inserts before the second, while -1 or 7 appends.
void Scene::InsertRoot(std::unique_ptr<GameObject> object, int index) {
    object->scene_ = this;
    object->parent_ = nullptr;
    auto pos = (index < 0 || index > static_cast<int>(roots_.size())) ? roots_.end()
                                                                      : roots_.begin() + index;
    roots_.insert(pos, std::move(object));
}

// Leaves `out` untouched when the object is not a root. Ownership moves out before the erase,
// which then removes an empty slot and frees nothing.
void Scene::RemoveRoot(GameObject* object, std::unique_ptr<GameObject>& out) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [object](const auto& r) { return r.get() == object; });
    if (it == roots_.end())
        return;
    out = std::move(*it);
    out->scene_ = nullptr;
    roots_.erase(it);
}

int Scene::RootIndex(const GameObject* object) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == object)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {
// An inactive or destroyed object hides its whole subtree, even children that are active
// themselves.
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, const std::string& name) {
    for (const auto& o : list) {
        if (!o->ActiveSelf() || o->IsDestroyed())
            continue;
        if (o->name == name)
            return o.get();
        if (GameObject* found = FindIn(o->Children(), name))
            return found;
    }
    return nullptr;
}

void FindAllIn(const std::vector<std::unique_ptr<GameObject>>& list, const std::string& name,
               std::vector<GameObject*>& out) {
    for (const auto& o : list) {
        if (!o->ActiveSelf() || o->IsDestroyed())
            continue;
        if (o->name == name)
            out.push_back(o.get());
        FindAllIn(o->Children(), name, out);
    }
}

void CollectIn(const std::vector<std::unique_ptr<GameObject>>& list, std::vector<GameObject*>& out,
               bool framesOnly) {
    for (const auto& o : list) {
        if (!o->ActiveSelf() || o->IsDestroyed())
            continue;
        // The filter decides only what is listed: the walk still goes down, as a child may have
        // frame calls when its parent has none.
        if (!framesOnly || o->HasFrameCalls())
            out.push_back(o.get());
        CollectIn(o->Children(), out, framesOnly);
    }
}
}  // namespace

GameObject* Scene::Find(const std::string& objectName) const {
    return FindIn(roots_, objectName);
}

std::vector<GameObject*> Scene::FindAll(const std::string& objectName) const {
    std::vector<GameObject*> out;
    FindAllIn(roots_, objectName, out);
    return out;
}

void Scene::CollectActive(std::vector<GameObject*>& out) const {
    CollectIn(roots_, out, false);
}

namespace {
GameObject* StillRunning(const ObjectRef& ref) {
    GameObject* o = ref.Get();
    // The whole parent chain is checked, because an ancestor may have been switched off since the
    // snapshot.
    return o != nullptr && !o->IsDestroyed() && o->ActiveInHierarchy() ? o : nullptr;
}
}  // namespace

void Scene::TakeSnapshot() {
    updateList_.clear();
    // Only objects with a Start or an Update to call: most of a town is meshes and colliders.
    CollectIn(roots_, updateList_, true);
    // Entry k of both lists is the same object: the plain pointer for the quick path, the
    // reference for when the hierarchy has changed.
    updateRefs_.clear();
    for (GameObject* o : updateList_)
        updateRefs_.push_back(o->GetRef());
    snapshotVersion_ = GameObject::HierarchyVersion();
}

void Scene::Run(Component& component, void (Component::*call)()) {
    try {
        (component.*call)();
    } catch (...) {
        // Without a handler the exception leaves through StartPending or Update and ends the frame
        // there.
        if (!onComponentError)
            throw;
        onComponentError(std::current_exception());
    }
}

// The object at `k` of the frame's snapshot if it still runs. While nothing in any tree has
// changed since the snapshot (see GameObject::HierarchyVersion) it runs as it did then, without
// a walk up its parents.
GameObject* Scene::SnapshotRunning(std::size_t k, std::uint64_t version) const {
    // The plain pointer may dangle once the version differs, so it is used only while the versions
    // match.
    return GameObject::HierarchyVersion() == version ? updateList_[k]
                                                     : StillRunning(updateRefs_[k]);
}

void Scene::StartPending() {
    TakeSnapshot();
    const auto pending = [](const GameObject& o) {
        return std::any_of(o.Components().begin(), o.Components().end(),
                           [](const auto& c) { return c->enabled && !c->started_; });
    };
    const std::uint64_t version = snapshotVersion_;
    for (std::size_t k = 0; k < updateList_.size(); ++k) {
        GameObject* o = SnapshotRunning(k, version);
        if (o == nullptr || !pending(*o))
            continue;
        // Index loop: a Start may add components to its own object.
        for (std::size_t i = 0; o != nullptr && i < o->Components().size(); ++i) {
            Component& c = *o->Components()[i];
            if (c.enabled && !c.started_) {
                // Marked before the call, so a Start that throws is not tried again; the component
                // still gets its Updates.
                c.started_ = true;
                Run(c, &Component::Start);
            }
            // Looked up again after each component, since a Start may destroy or deactivate its
            // own object; null ends the inner loop.
            o = SnapshotRunning(k, version);
        }
    }
}

void Scene::Update(double deltaSeconds) {
    // Routines started during this frame (by a handler, a Start or an Update) first wait from the
    // next.
    const std::size_t routinesBefore = std::min(routinesAtFrameStart_, routines_.Count());
    routinesAtFrameStart_ = SIZE_MAX;
    // Every Start before any Update: an object may count on a later one being set up.
    StartPending();
    const std::uint64_t version = snapshotVersion_;
    for (std::size_t k = 0; k < updateList_.size(); ++k) {
        GameObject* o = SnapshotRunning(k, version);
        for (std::size_t i = 0; o != nullptr && i < o->Components().size(); ++i) {
            Component& c = *o->Components()[i];
            // A component added by an Update of this pass has not started, so it is passed over
            // until the next StartPending.
            if (c.enabled && c.started_)
                Run(c, &Component::Update);
            o = SnapshotRunning(k, version);
        }
    }
    routines_.Tick(deltaSeconds, routinesBefore);
}

void Scene::QueueDestroy(GameObject* object) {
    pendingDestroy_.push_back(object->GetRef());
}

void Scene::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<ObjectRef> batch;
        // Tearing down components may queue further objects; they land in the emptied list and the
        // outer loop takes them in another round.
        batch.swap(pendingDestroy_);
        for (ObjectRef& ref : batch) {
            GameObject* o = ref.Get();
            // Null when the object is already gone, for example queued twice or freed along with
            // its parent.
            if (o == nullptr)
                continue;
            o->DestroyComponents();
            std::unique_ptr<GameObject> owned = o->DetachFromParent();
        }
    }
}

}  // namespace Engine
