#pragma once

namespace engine {

class Transform;

// Told whenever a transform it watches may have moved in the world: its own local pose or a
// parent's changed, or it was given another parent. Systems that mirror transforms (physics) use
// it to look only at what moved. A watcher must not change the hierarchy from the call, and must
// stop watching before it goes away.
class TransformWatcher {
public:
    // The watched transform, or one of its parents, changed.
    virtual void TransformChanged(Transform& transform) = 0;

protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

}  // namespace engine
