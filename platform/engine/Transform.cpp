#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec3 Transform::localPosition() const { return rect_ ? rect_->LocalPositionFromAnchors() : localPosition_; }

void Transform::SetLocalPosition(Vec3 p) {
    if (rect_) {
        rect_->SetFromLocalPosition(p);
    } else {
        localPosition_ = p;
        MarkWorldDirty();
    }
}

void Transform::MarkWorldDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    ++worldChanges_;
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::RefreshWorld() const {
    // The parent's values are its cached ones, which are the composition below.
    worldPosition_ = ComposedPosition();
    worldRotation_ = ComposedRotation();
    worldScale_ = ComposedScale();
    worldDirty_ = false;
}

void Transform::UpdateLayoutFlag() {
    const bool follows = rect_ || (parent_ && parent_->followsLayout_);
    if (follows == followsLayout_) return;
    followsLayout_ = follows;
    // Either way the cache is not to be trusted: it was not kept, or is no longer to be used.
    worldDirty_ = true;
    ++worldChanges_;
    for (Transform* child : children_) child->UpdateLayoutFlag();
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    Vec3 inParent = localPosition() + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return ToLocal(world, {}); }

Vec3 Transform::ToLocal(Vec3 world, Vec3 keep) const {
    // An ancestor at zero scale is flat too: what it cannot tell is answered with `keep`, carried
    // up into its space.
    Vec3 inParent = parent_ ? parent_->ToLocal(world, localPosition() + localRotation_ * (localScale_ * keep)) : world;
    Vec3 v = localRotation_.Inverse() * (inParent - localPosition());
    auto div = [](float a, float s, float kept) { return s != 0 ? a / s : kept; };
    return {div(v.x, localScale_.x, keep.x), div(v.y, localScale_.y, keep.y), div(v.z, localScale_.z, keep.z)};
}

Vec3 Transform::ComposedPosition() const { return parent_ ? parent_->TransformPoint(localPosition()) : localPosition(); }

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    // Under a parent at zero scale on an axis, every local coordinate there lands on the same world
    // point: the child keeps its own, so it is still in place when the parent grows again. A
    // coordinate the move leaves unchanged is kept as it is, which near zero scale, where the
    // way through world space loses its digits, is the only exact answer.
    const Vec3 local = localPosition();
    const Vec3 target = parent_->ToLocal(world, local);
    const Vec3 here = parent_->ToLocal(position(), local);
    auto pick = [](float to, float from, float kept) { return to == from ? kept : to; };
    SetLocalPosition({pick(target.x, here.x, local.x), pick(target.y, here.y, local.y), pick(target.z, here.z, local.z)});
}

Quat Transform::ComposedRotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quat world) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world); }

Vec3 Transform::ComposedScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::LookAt(Vec3 target) {
    Vec3 dir = (target - position()).Normalized();
    if (dir.Length() == 0) return;
    float yaw = std::atan2(dir.x, dir.z) * kRadToDeg;
    float pitch = -std::asin(std::clamp(dir.y, -1.0f, 1.0f)) * kRadToDeg;
    SetRotation(Quat::Euler({pitch, yaw, 0}));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent ", owner_->name(), " under its own descendant ", parent->owner_->name());
        return;
    }
    const bool wasActive = owner_->activeInHierarchy();
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        owner_->scene().RemoveRoot(*owner_);
    }
    parent_ = parent;
    UpdateLayoutFlag();
    MarkWorldDirty();
    if (!parent_) owner_->scene().AddRoot(*owner_);
    if (parent_) {
        parent_->children_.push_back(this);
        if (&parent_->owner_->scene() != &owner_->scene()) World::Current().MoveToScene(*owner_, parent_->owner_->scene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    const bool nowActive = owner_->activeInHierarchy();
    if (wasActive != nowActive) World::Current().OnHierarchyActiveChanged(*owner_, nowActive);
}

void Transform::LeaveParentForGood() {
    if (!parent_) return;
    std::vector<Transform*>& siblings = parent_->children_;
    if (!siblings.empty() && siblings.back() == this) {
        siblings.pop_back();
    } else {
        std::erase(siblings, this);
    }
    parent_ = nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->name() != first || child->owner_->IsDestroyQueued()) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

}  // namespace engine
