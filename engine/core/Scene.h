#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Engine;

// Owner of a set of GameObjects. The engine's scene is live (its objects are awoken and ticked);
// a prefab's prototype scene is inert.
class Scene {
public:
    Scene(std::string name, Engine* engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The engine that ticks this scene, or null for an inert scene.
    Engine* engine() const { return engine_; }
    bool isLive() const { return engine_ != nullptr; }

    // Creates a root object owned by this scene (active, no components but its Transform).
    GameObject* CreateObject(const std::string& objectName);
    // Every object the scene owns, in creation order (roots and children alike).
    std::vector<GameObject*> Objects() const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return count_; }

private:
    friend class Engine;
    friend class GameObject;
    void Adopt(std::unique_ptr<GameObject> object);
    // Frees an object the engine has finished destroying.
    void Release(GameObject* object);

    std::string name_;
    Engine* engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // holes are compacted by Compact()
    size_t count_ = 0;
    bool hasHoles_ = false;
    void Compact();
};

}  // namespace engine
