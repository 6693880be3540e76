#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/physics/ColliderSetting.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

namespace detail {
struct ColliderState;

// A collider's shape in its own unscaled terms: what the physics backend is asked to build.
struct ColliderGeometry {
    // The primitive (or triangle mesh) to build.
    enum class Kind : uint8_t { Sphere, Box, Capsule, Mesh };
    Kind kind = Kind::Sphere;
    Vector3 center{0.0f};
    // Box edge lengths; for a mesh, the scale applied to its vertices.
    Vector3 size{0.0f};
    float radius = 0.0f;
    float height = 0.0f;
    // Capsule axis: 0 x, 1 y, 2 z.
    int direction = 1;
    // Changes whenever a mesh's triangles do.
    uint64_t meshVersion = 0;

    bool operator==(const ColliderGeometry&) const = default;
};

// Appends a turned box as 12 triangles wound clockwise seen from outside.
void AppendBoxTriangles(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                        std::vector<Vector3>& vertices, std::vector<int>& indices);
// The point of triangle abc nearest to p.
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
}  // namespace detail

// Base of every collision shape. A collider takes part in the physics world while it is enabled and
// its object is active; disabling it, deactivating the object or destroying it takes it out at once
// and silently (no exit callbacks). It belongs to the nearest active Rigidbody on its object or a
// parent; a collider with none is static. Its layer is the object's layer. Shape fields (centre,
// radius, trigger flag...) may be changed at any time and are picked up by the next step, and by
// queries before it unless the collider moves with a dynamic body.
class Collider : public Component {
public:
    // A trigger reports overlaps (OnTrigger*) instead of colliding.
    ColliderSetting<bool> isTrigger = false;
    // Read by the navmesh builder: this collider's surface is ground agents may walk on.
    bool walkable = false;
    // The material this collider uses; may be shared between colliders. Null means the default.
    std::shared_ptr<PhysicMaterial> sharedMaterial;

    // This collider's own copy of its material, made on first use from the shared one (or the
    // default) and set as its shared material; changes to it affect only this collider, from the
    // next physics step on.
    PhysicMaterial* material();
    // The material contacts use now.
    const PhysicMaterial& contactMaterial() const;

    // The rigidbody this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The owning object's layer.
    int layer() const;
    // World-space box around the shape; empty (zero) while the collider is not active and enabled.
    Bounds bounds() const;
    // The point of the shape nearest to `point` (the point itself when inside).
    virtual Vector3 ClosestPoint(const Vector3& point) const = 0;
    // True when the point is inside the shape (always false for surfaces such as meshes).
    virtual bool ContainsPoint(const Vector3& point) const = 0;
    // Appends the shape's surface as world-space triangles, wound clockwise seen from outside (so
    // ground faces up); curved shapes give their bounding box. Indices refer to `vertices`.
    virtual void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const;

    // The shape the backend builds for this collider.
    virtual detail::ColliderGeometry Geometry() const = 0;
    // Applies an object scale to a geometry as the engine does: spheres take the largest axis,
    // capsules the largest cross axis for the radius and their own axis for the height.
    static detail::ColliderGeometry ScaleGeometry(const detail::ColliderGeometry& geometry, const Vector3& scale);
    // World position of the shape's centre.
    Vector3 worldCenter() const;
    // World rotation of the shape.
    Quaternion worldRotation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;
    // World-space bounds of the shape whatever the collider's state.
    virtual Bounds ComputeBounds() const = 0;
    // The scaled geometry for the transform's current scale.
    detail::ColliderGeometry WorldGeometry() const;

private:
    friend class PhysicsSystem;
    void LeaveWorld();

    PhysicsSystem* system_ = nullptr;
    detail::ColliderState* state_ = nullptr;
    std::shared_ptr<PhysicMaterial> instance_;
};

}  // namespace engine
