#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Engine {

class Runtime;

// The objects and routines of one loaded scene, and the runtime that loaded it: the engine
// services (time, input, screen, scenes, interface, store, random) its components work with.
class Scene {
  public:
    // A scene built by hand (a unit test of a layout) has no runtime.
    explicit Scene(std::string name, Runtime* runtime = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // The runtime that loaded this scene, or null for a scene built by hand.
    Runtime* GetRuntime() const { return runtime_; }

    // A new empty root object (last root).
    GameObject& CreateObject(std::string objectName);
    // Takes a detached object as the last root.
    GameObject& AdoptRoot(std::unique_ptr<GameObject> object);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    // First active object with the name, depth first over the roots in order; destroyed ones are
    // skipped. Null when there is none.
    GameObject* Find(const std::string& objectName) const;
    // Every active object with the name, in hierarchy order.
    std::vector<GameObject*> FindAll(const std::string& objectName) const;

    // The ambient loop heard while this scene is active (Sounds::kAmbientHouse...), "" for none;
    // set by its builder.
    std::string ambientSound;

    RoutineRunner& Routines() { return routines_; }
    // Called with the exception of a component's Start or Update; the frame goes on.
    std::function<void(std::exception_ptr)> onComponentError;
    const LifeToken& Token() const { return token_; }

    // Marks the start of a frame, before interface handlers run: routines started from here on
    // first wait from the next frame. Without it, Update marks its own start.
    void BeginFrame() { routinesAtFrameStart_ = routines_.Count(); }
    // One frame: every pending Start (in hierarchy order), then the Update of every started,
    // enabled component of every active object, then the routines. An object or component that
    // joins during the frame starts on the next one.
    void Update(double deltaSeconds);
    // Runs Start on every enabled component of an active object that has not started yet. The
    // scene manager calls it once a scene is built, so a scene has started before it is drawn.
    void StartPending();
    // Frees the objects destroyed during the frame.
    void FlushDestroyed();
    void QueueDestroy(GameObject* object);

    // Depth-first list of the active objects, in draw order (parents before children).
    void CollectActive(std::vector<GameObject*>& out) const;

  private:
    friend class GameObject;
    friend GameObject& Instantiate(const GameObject&, GameObject*);
    friend GameObject& Instantiate(const GameObject&, Scene&);
    void RemoveRoot(GameObject* object, std::unique_ptr<GameObject>& out);
    void InsertRoot(std::unique_ptr<GameObject> object, int index);
    int RootIndex(const GameObject* object) const;
    // The active objects of the frame, with liveness tokens: handlers may create, move or destroy
    // objects meanwhile.
    void TakeSnapshot();
    GameObject* SnapshotRunning(std::size_t k, std::uint64_t version) const;
    // Runs one lifecycle call; an exception goes to onComponentError, so one faulty component
    // does not stall every other one (and the clock) each frame.
    void Run(Component& component, void (Component::*call)());

    bool building_ = false;  // Awake waits until the builder has made every object
    friend class SceneManager;
    std::string name_;
    Runtime* runtime_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<ObjectRef> pendingDestroy_;
    std::vector<GameObject*> updateList_;  // reused every frame
    std::vector<ObjectRef> updateRefs_;
    std::uint64_t snapshotVersion_ = 0;  // GameObject::HierarchyVersion() at the snapshot
    RoutineRunner routines_;
    std::size_t routinesAtFrameStart_ = SIZE_MAX;
    LifeToken token_ = MakeLifeToken();
};

}  // namespace Engine
