/*
 * Keeps the scene tree, in which each parent owns its children and activity is cached in each
 * object. Placement is not cached: it is worked out on demand from the root down, so moving a
 * parent needs no word to its descendants. Changes of activity and the end of building first
 * settle the flags of the whole branch, then tell the components collected on the way. Only the
 * root lacks an `m_parent`, and the methods that use it unchecked are not for the root.
 */
#include "engine/scene/Object.h"

#include "engine/draw/Drawable.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Object::Object(Passkey, std::string name, Object* parent) : m_name(std::move(name)), m_parent(parent) {
    // A child added during building inherits the flag, so its components wait until
    // `finishBuilding` reaches them from above.
    if (parent) {
        m_isActiveInHierarchy = parent->m_isActiveInHierarchy;
        m_isBeingBuilt = parent->m_isBeingBuilt;
    }
}

Object::~Object() = default;

Object& Object::setName(std::string name) {
    m_name = std::move(name);
    return *this;
}

Object& Object::setTag(std::string tag) {
    m_tag = std::move(tag);
    return *this;
}

std::string Object::path() const {
    return parent() ? parent()->path() + '/' + m_name : m_name;
}

Object& Object::setActive(bool isActive) {
    m_isActive = isActive;
    updateActivity();
    return *this;
}

// The whole branch changes before any component is told, so that each of them sees it in its new state.
void Object::updateActivity() {
    std::vector<Component*> affected;
    markActivity(affected);
    for (Component* component : affected)
        component->updateLiveness();
}

void Object::markActivity(std::vector<Component*>& affected) {
    const bool isActive = m_isActive && m_parent->m_isActiveInHierarchy;
    // Where the effective state stays the same, nothing below can change either. A child that is
    // itself inactive thus shields its branch when an ancestor is switched.
    if (std::exchange(m_isActiveInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : m_components) {
        component->stopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_children)
        child->markActivity(affected);
}

void Object::destroy() {
    // A second call finds the flag set, so the object is queued only once. Descendants are not
    // flagged here; searches from above miss them because they skip this object.
    if (!std::exchange(m_isDoomed, true))
        world().m_doomed.emplace_back(this);
}

void Object::surviveSceneLoads() {
    // An object already at the top level keeps its place there; `setParent` would move it behind
    // its siblings.
    if (parent())
        setParent(nullptr);
    m_survivesSceneLoads = true;
}

Object* Object::parent() const {
    // Hides the root: an object directly below it reports null. Code that must reach the root uses
    // `m_parent`.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

Object& Object::addChild(std::string name) {
    return *m_children.emplace_back(std::make_unique<Object>(Passkey(), std::move(name), this));
}

std::unique_ptr<Object> Object::detach() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + siblingIndex();
    // Ownership is taken out first, because erasing a filled slot would destroy the object.
    // `m_parent` stays as it was, and `setSiblingIndex` relies on that to put the object back.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::setParent(Object* parent, Keep keep) {
    Object& newParent = parent ? *parent : world().root();
    // Checked before anything moves. A cycle would make the branch own itself, and walks up
    // `m_parent` would never end.
    if (&newParent == this || newParent.isDescendantOf(*this))
        throw std::logic_error(path() + " cannot become its own descendant");
    const Placement before = keep == Keep::WorldPlacement ? worldPlacement() : Placement{};
    std::unique_ptr<Object> self = detach();
    newParent.m_children.push_back(std::move(self));
    m_parent = &newParent;
    if (keep == Keep::WorldPlacement)
        restoreWorldPlacement(before);
    // Comes after the new `m_parent` is set, since moving below an inactive parent deactivates the
    // branch and the reverse may activate it.
    updateActivity();
}

void Object::restoreWorldPlacement(const Placement& placement) {
    const Transform parentTransform = m_parent->worldTransform();
    // Below a parent scaled to zero no local placement gives the old world one, so the local
    // values stay.
    if (!parentTransform.isInvertible())
        return;
    const Transform local = parentTransform.inverse() * placement.transform;
    setSize(placement.rect.size());
    setLocalPosition(local.origin);
    // An object that is itself scaled to nothing has no readable angle. Its position is restored,
    // its scale and rotation stay.
    if (!local.isInvertible())
        return;
    // A mirror image is a negative scale along one axis or the other: stay with the axis that was in use.
    const bool isMirrored = local.xAxis.x * local.yAxis.y < local.xAxis.y * local.yAxis.x;
    // With scale (1, -1) and no rotation, the signs (1, -1) give back angle 0. The signs (-1, 1)
    // would describe the same picture as half a turn. Two negative scales are no mirror image and
    // come back as positive ones with half a turn.
    const Vec2 signs = !isMirrored ? Vec2(1) : m_scale.y < 0 ? Vec2(1, -1) : Vec2(-1, 1);
    m_scale = local.scale() * signs;
    // The angle comes back between -180 and 180, so 270 degrees turns into -90.
    m_rotation = glm::degrees(std::atan2(local.xAxis.y * signs.x, local.xAxis.x * signs.x));
}

int Object::siblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    std::unique_ptr<Object> self = detach();
    auto& siblings = m_parent->m_children;
    // The index counts places after the object has left the list: in A, B, C, moving A to 1 gives
    // B, A, C. Values out of range go to the nearer end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

void Object::setAsLastSibling() {
    setSiblingIndex(int(m_parent->m_children.size()));
}

bool Object::isDescendantOf(const Object& ancestor) const {
    return m_parent && (m_parent == &ancestor || m_parent->isDescendantOf(ancestor));
}

Object* Object::find(std::string_view name, Include include) {
    const std::size_t slash = name.find('/');
    for (const auto& child : m_children) {
        if (!child->isAmong(include))
            continue;
        Object* found = nullptr;
        if (child->m_name == name.substr(0, slash))
            found = slash == name.npos ? child.get() : child->find(name.substr(slash + 1), include);
        // Tried with the whole path when the child does not match or lacks the rest of it. For
        // "Shop/Buy", a first "Shop" without a "Buy" does not hide a later or deeper "Shop" that
        // has one.
        if (!found)
            found = child->find(name, include);
        if (found)
            return found;
    }
    return nullptr;
}

void Object::visit(Include include, const std::function<void(Object&)>& visitor) {
    // Not tested against `include`, so the starting object is visited even when it is inactive or
    // doomed.
    visitor(*this);
    // NOLINTNEXTLINE(modernize-loop-convert): the visitor may add children.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->isAmong(include))
            m_children[i]->visit(include, visitor);
}

void Object::attach(std::unique_ptr<Component> added, unsigned phases) {
    Component& component = *m_components.emplace_back(std::move(added));
    component.m_object = this;
    component.m_phases = phases;
    if (auto* drawable = dynamic_cast<Drawable*>(&component))
        m_drawables.push_back(drawable);
    if (auto* target = dynamic_cast<PointerTarget*>(&component))
        m_pointerTargets.push_back(target);
    // `m_object` is set by now, as `onCreate` may call `object()`. During building both calls are
    // left to `finishBuilding`.
    if (!m_isBeingBuilt) {
        component.create();
        component.updateLiveness();
    }
}

// Every collected component gets its `onCreate` before the first of them is activated. The flags
// are cleared before that, so whatever an `onCreate` adds is created at once and is not in the
// list.
void Object::finishBuilding() {
    std::vector<Component*> built;
    markBuilt(built);
    for (Component* component : built)
        component->create();
    for (Component* component : built)
        component->updateLiveness();
}

void Object::markBuilt(std::vector<Component*>& built) {
    m_isBeingBuilt = false;
    for (const auto& component : m_components)
        built.push_back(component.get());
    for (const auto& child : m_children)
        child->markBuilt(built);
}

Vec2 Object::anchorPointIn(const Rect& parentRect) const {
    // Between differing anchors the pivot picks the point: anchors at 0 and 1 with a pivot of 0.5
    // give the middle. With equal anchors the pivot has no effect.
    return parentRect.at(glm::mix(m_anchorMin, m_anchorMax, m_pivot));
}

Object::Placement Object::placementIn(const Rect& parentRect) const {
    const Vec2 size = parentRect.size() * (m_anchorMax - m_anchorMin) + m_sizeBeyondAnchors;
    return {Transform::of(anchorPointIn(parentRect) + m_anchoredPosition, m_rotation, m_scale), rectOfSize(size)};
}

// Recurses to the root first, because each rectangle is needed to find the anchor point of the
// next object down.
Object::Placement Object::worldPlacement() const {
    if (!m_parent)
        return {};
    const Placement outer = m_parent->worldPlacement();
    const Placement own = placementIn(outer.rect);
    return {outer.transform * own.transform, own.rect};
}

Transform Object::worldTransform() const {
    return worldPlacement().transform;
}

Vec2 Object::position() const {
    return worldTransform().origin;
}

Object& Object::setPosition(Vec2 position) {
    return setLocalPosition(m_parent->worldTransform().inverse()(position));
}

Vec2 Object::localPosition() const {
    return anchorPointIn(parentRect()) + m_anchoredPosition;
}

Object& Object::setLocalPosition(Vec2 position) {
    return setAnchoredPosition(position - anchorPointIn(parentRect()));
}

Object& Object::setAnchoredPosition(Vec2 position) {
    m_anchoredPosition = position;
    return *this;
}

Object& Object::setRotation(float degrees) {
    m_rotation = degrees;
    return *this;
}

Object& Object::setScale(Vec2 scale) {
    m_scale = scale;
    return *this;
}

Vec2 Object::sizeBetweenAnchors() const {
    // Equal anchors end the walk up the parents early. They also keep the root, whose anchors
    // start out equal, from reading its null parent.
    return m_anchorMin == m_anchorMax ? Vec2(0) : m_parent->size() * (m_anchorMax - m_anchorMin);
}

Vec2 Object::size() const {
    return sizeBetweenAnchors() + m_sizeBeyondAnchors;
}

Object& Object::setSize(Vec2 size) {
    // Only the difference is stored. With anchors at 0 and 1 in a parent 200 wide, a width of 150
    // stores -50, and the object becomes 250 wide when the parent grows to 300.
    m_sizeBeyondAnchors = size - sizeBetweenAnchors();
    return *this;
}

Object& Object::setPivot(Vec2 pivot) {
    m_pivot = pivot;
    return *this;
}

Object& Object::setAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    return *this;
}

Object& Object::place(Vec2 offset, Vec2 size, Vec2 anchor) {
    // The anchors go first, since `setSize` subtracts the size between them.
    return setAnchor(anchor).setAnchoredPosition(offset).setSize(size);
}

Object& Object::stretch(Insets insets) {
    const Vec2 lowEdges(insets.left, insets.bottom);
    // With insets of 10 left and 30 right in a parent 200 wide, this is -40, so the width is 160.
    // A pivot of 0.5 is then put at 10 - 20 = -10 from the middle, and the edges lie at 10 and
    // 170. The position holds for the current pivot, so set that first.
    m_sizeBeyondAnchors = -lowEdges - Vec2(insets.right, insets.top);
    return setAnchors(Anchor::BottomLeft, Anchor::TopRight)
        .setAnchoredPosition(lowEdges + m_sizeBeyondAnchors * m_pivot);
}

Object& Object::setSorting(std::optional<Sorting> sorting) {
    m_sorting = sorting;
    return *this;
}

Sorting Object::effectiveSorting() const {
    // The nearest sorting on the way up wins whole; layer and order are not combined across
    // levels.
    return m_sorting ? *m_sorting : m_parent ? m_parent->effectiveSorting() : Sorting{};
}

Object& Object::setOpacity(float opacity) {
    m_opacity = opacity;
    return *this;
}

Object& Object::setClipsChildren(bool clips) {
    m_clipsChildren = clips;
    return *this;
}

Object& Object::setInteractive(bool isInteractive) {
    m_isInteractive = isInteractive;
    return *this;
}

Object& Object::setHoldsMotion(bool holds) {
    m_holdsMotion = holds;
    return *this;
}

bool Object::isMotionHeld() const {
    for (const Object* object = this; object; object = object->m_parent)
        if (object->m_holdsMotion)
            return true;
    return false;
}

} // namespace Engine
