#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sorting.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Drawable;
class PointerTarget;

/// Points of a rectangle, as fractions of it, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

enum class Keep { WorldPlacement, LocalPlacement };
enum class Include { ActiveOnly, Inactive };

/// A node of the scene tree. It owns its children and its components.
///
/// The world and the UI are made of the same objects. Each has a rectangle, of no size unless it is given one, and
/// is anchored to its parent's. Lengths are world units, and points below a `Canvas`. Sorting, opacity, clipping
/// and interactivity pass down to the descendants.
class Object final : public Tracked {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    /// Objects are made by `addChild` and by the `World`.
    Object(Passkey, std::string name, Object* parent);
    ~Object() override;

    const std::string& name() const { return m_name; }
    Object& setName(std::string name);
    const std::string& tag() const { return m_tag; }
    Object& setTag(std::string tag);
    /// "Play/Canvas/Top/Moves", for messages.
    std::string path() const;

    // Life

    bool isActive() const { return m_isActive; }
    bool isActiveInHierarchy() const { return m_isActiveInHierarchy; }
    /// Deactivating also stops the routines of this object and its descendants.
    Object& setActive(bool isActive);
    /// Destroys it, with its descendants, at the end of the frame. From now on it is not drawn, pressed or found.
    void destroy();
    bool isDoomed() const { return m_isDoomed; }
    /// Moves it to the top level and spares it when a scene is loaded.
    void surviveSceneLoads();

    // Tree

    /// Null at the top level.
    Object* parent() const;
    /// Doomed children are still listed. Copy the list before a loop that adds or moves children.
    std::span<const std::unique_ptr<Object>> children() const { return m_children; }
    Object& addChild(std::string name);
    /// Makes it the last child of `parent`, or a top-level object for null. Rotation and scale are kept too.
    void setParent(Object* parent, Keep keep = Keep::WorldPlacement);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isDescendantOf(const Object& ancestor) const;
    /// The first descendant, depth first, called `name`. In "Shop/Buy" each name is sought below the one before.
    Object* find(std::string_view name, Include include = Include::Inactive);
    /// Calls `visitor` for this object and its descendants, parents first.
    void visit(Include include, const std::function<void(Object&)>& visitor);

    // Components

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        attach(std::move(component), Component::phasesOf<T>());
        return added;
    }
    template <class T>
    T* get() const {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// The nearest `T` on this object or an ancestor.
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !m_parent ? match : m_parent->getInParents<T>();
    }
    /// The `T` of this object and of each descendant that has one, parents first.
    template <class T>
    std::vector<T*> getAllInChildren(Include include = Include::ActiveOnly) {
        std::vector<T*> matches;
        visit(include, [&](Object& object) {
            if (T* match = object.get<T>())
                matches.push_back(match);
        });
        return matches;
    }

    // Placement

    /// Where the pivot is in the world.
    Vec2 position() const;
    Object& setPosition(Vec2 position);
    /// Where the pivot is, from the parent's pivot.
    Vec2 localPosition() const;
    Object& setLocalPosition(Vec2 position);
    /// Where the pivot is, from the anchor. The same as the local position below a parent of no size.
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    Object& setAnchoredPosition(Vec2 position);
    /// Degrees anticlockwise, relative to the parent.
    float rotation() const { return m_rotation; }
    Object& setRotation(float degrees);
    /// Relative to the parent. A negative component mirrors.
    Vec2 scale() const { return m_scale; }
    Object& setScale(Vec2 scale);
    Object& setScale(float scale) { return setScale(Vec2(scale)); }

    Vec2 size() const;
    Object& setSize(Vec2 size);
    Vec2 pivot() const { return m_pivot; }
    Object& setPivot(Vec2 pivot);
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect rect() const { return rectOfSize(size()); }
    /// Ties it to one point of the parent's rectangle (the centre at first).
    Object& setAnchor(Vec2 anchor) { return setAnchors(anchor, anchor); }
    /// Ties its corners to two points of the parent's rectangle. Where they differ, it grows with the parent.
    Object& setAnchors(Vec2 min, Vec2 max);
    /// Gives it `size` and puts its pivot `offset` away from the parent's `anchor`.
    Object& place(Vec2 offset, Vec2 size, Vec2 anchor = Anchor::Centre);
    /// Makes it fill the parent, less `insets`.
    Object& stretch(Insets insets = {});

    /// From the object's own space to the world.
    Transform worldTransform() const;
    /// The object's rectangle and its transform to the parent, for walks that already know the parent's rectangle.
    struct Placement {
        Transform transform;
        Rect rect;
    };
    Placement placementIn(const Rect& parentRect) const;

    // What the descendants inherit

    /// With none of its own an object sorts as its parent does. Another layer than the parent's escapes its clipping.
    const std::optional<Sorting>& sorting() const { return m_sorting; }
    Object& setSorting(std::optional<Sorting> sorting);
    Object& setSorting(SortingLayer layer, int order = 0) { return setSorting(Sorting{layer, order}); }
    Sorting effectiveSorting() const;
    float opacity() const { return m_opacity; }
    Object& setOpacity(float opacity);
    /// Whether the descendants are drawn and pressed only inside this object's rectangle.
    bool clipsChildren() const { return m_clipsChildren; }
    Object& setClipsChildren(bool clips);
    /// Where false, controls still stop presses from reaching what lies behind them, but do not react.
    bool isInteractive() const { return m_isInteractive; }
    Object& setInteractive(bool isInteractive);
    bool isCanvas() const { return m_isCanvas; }
    /// Where true, the components of this object and of all below it miss their animation step: whatever moves of
    /// itself there keeps its pose, and goes on from it once let go.
    Object& setHoldsMotion(bool holds);
    /// Whether this object or one above it holds motion.
    bool isMotionHeld() const;

    std::span<Drawable* const> drawables() const { return m_drawables; }
    std::span<PointerTarget* const> pointerTargets() const { return m_pointerTargets; }

private:
    friend class Canvas;
    friend class Component;
    friend class World;

    bool isAmong(Include include) const { return !m_isDoomed && (m_isActive || include == Include::Inactive); }
    void attach(std::unique_ptr<Component> component, unsigned phases);
    std::unique_ptr<Object> detach();
    void finishBuilding();
    void markBuilt(std::vector<Component*>& built);
    void updateActivity();
    void markActivity(std::vector<Component*>& affected);
    Rect rectOfSize(Vec2 size) const { return {-size * m_pivot, size * (1.0f - m_pivot)}; }
    Rect parentRect() const { return m_parent ? m_parent->rect() : Rect{}; }
    Vec2 anchorPointIn(const Rect& parentRect) const;
    Vec2 sizeBetweenAnchors() const;
    Placement worldPlacement() const;
    void restoreWorldPlacement(const Placement& placement);

    std::string m_name;
    std::string m_tag;
    Object* m_parent;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<Drawable*> m_drawables;
    std::vector<PointerTarget*> m_pointerTargets;

    Vec2 m_anchoredPosition{0};
    Vec2 m_sizeBeyondAnchors{0};
    Vec2 m_anchorMin = Anchor::Centre;
    Vec2 m_anchorMax = Anchor::Centre;
    Vec2 m_pivot = Anchor::Centre;
    Vec2 m_scale{1};
    float m_rotation = 0;

    std::optional<Sorting> m_sorting;
    float m_opacity = 1;
    bool m_clipsChildren = false;
    bool m_isInteractive = true;
    bool m_isCanvas = false;
    bool m_holdsMotion = false;

    bool m_isActive = true;
    bool m_isActiveInHierarchy = true;
    bool m_isBeingBuilt = false;
    bool m_isDoomed = false;
    bool m_survivesSceneLoads = false;
};

} // namespace Engine
