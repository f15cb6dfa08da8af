#pragma once
// The scene node. A parent owns its children; the scene tree runs every node each frame:
//
// - process(dt): in tree order (a parent before its children, children in the order added),
//   also while hidden; set_processing(false) pauses one node's update (not its children's).
//   dt is the frame time in seconds with the tree's time scale applied.
// - draw(canvas): retained. The commands a node records are kept and replayed every frame
//   until queue_redraw() asks for a new recording. Hidden nodes (and their subtrees) draw nothing.
// - Draw order: by resolved z (relative z adds the parent's resolved z, absolute z stands alone,
//   both clamped to Z_MIN..Z_MAX) across the whole tree; equal z keeps tree order, where a parent
//   draws before its children and the children of a y-sorting node go by their position.y.
// - modulate multiplies every primitive of the node and its descendants (it does not fade the
//   group as one picture); the blend mode is the node's own and is not inherited.
// - queue_free(): the node leaves the tree and is destroyed at the end of the frame step, so a
//   handler may free the node that is calling it. remove_child() refuses a node whose process or
//   input hook is running (or one of its descendants' is): it queues that node for freeing instead,
//   logs a warning and returns null. Reordering the siblings being walked may skip or repeat one
//   of them in that frame; draw() only records and never changes the tree.
// - Input hooks return true to stop an event (see InputRouter for the stages).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/handle.h"

namespace eng {

class Canvas;
class SceneTree;
struct InputEvent;

enum class ZMode { Relative, Absolute };
enum class FindMode { Direct, Recursive };

class Node {
public:
    static constexpr int Z_MIN = -4096;
    static constexpr int Z_MAX = 4096;

    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- hierarchy ------------------------------------------------------------------------
    /** Appends child (a null child is ignored) and returns it; it enters the tree if this node is in one. */
    Node* add_child(std::unique_ptr<Node> child);
    /** Makes a T and appends it: `auto* hud = make_child<QuilHud>(...)`. */
    template <typename T, typename... A>
    T* make_child(A&&... args) {
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = child.get();
        add_child(std::move(child));
        return raw;
    }
    /** Detaches child (leaving the tree first) and hands it back; null when it is not a child. */
    std::unique_ptr<Node> remove_child(Node* child);
    /** Moves child to index among its siblings (clamped; the last index puts it in front). */
    void move_child(Node* child, size_t index);
    Node* parent() const { return _parent; }
    size_t child_count() const { return _children.size(); }
    /** The child at i, null when out of range. */
    Node* child(size_t i) const { return i < _children.size() ? _children[i].get() : nullptr; }
    /** The first node of that name among the children (or the whole subtree, depth first). */
    Node* find_child(std::string_view name, FindMode mode = FindMode::Direct) const;
    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }

    // ---- tree -----------------------------------------------------------------------------
    SceneTree* tree() const { return _tree; }
    bool is_inside_tree() const { return _tree != nullptr; }
    void queue_free();
    bool is_queued_for_deletion() const { return _queued_free; }
    /** A token that expires when this node is destroyed (handles and task owners watch it). */
    std::weak_ptr<const void> lifetime() const;
    Handle<Node> handle() { return Handle<Node>(this); }

    // ---- update ---------------------------------------------------------------------------
    void set_processing(bool on) { _processing = on; }
    bool is_processing() const { return _processing; }

    // ---- transform (local, relative to the parent; the root's parent space is the canvas) -
    Vec2 position() const { return _position; }
    void set_position(Vec2 p) { _position = p; }
    /** Radians, clockwise on screen (y points down). */
    float rotation() const { return _rotation; }
    void set_rotation(float radians) { _rotation = radians; }
    Vec2 scale() const { return _scale; }
    void set_scale(Vec2 s) { _scale = s; }
    Affine2 transform() const {
        if (_rotation == 0.0f) return {_scale.x, 0, 0, _scale.y, _position.x, _position.y};  // skips the trig
        return Affine2::make(_position, _rotation, _scale);
    }
    /** Local -> canvas (1280x720 base canvas units). */
    Affine2 global_transform() const;
    Vec2 global_position() const { return global_transform().apply({0, 0}); }
    /** A canvas point in this node's local coordinates. */
    Vec2 to_local(Vec2 canvas_point) const { return global_transform().inverse().apply(canvas_point); }

    // ---- drawing --------------------------------------------------------------------------
    bool visible() const { return _visible; }
    void set_visible(bool v) { _visible = v; }
    void show() { _visible = true; }
    void hide() { _visible = false; }
    /** Visible itself and every ancestor. */
    bool is_visible_in_tree() const;
    Color modulate() const { return _modulate; }
    void set_modulate(Color c) { _modulate = c; }
    int z_index() const { return _z_index; }
    void set_z_index(int z) { _z_index = clamp(z, Z_MIN, Z_MAX); }
    ZMode z_mode() const { return _z_mode; }
    void set_z_mode(ZMode m) { _z_mode = m; }
    bool y_sort() const { return _y_sort; }
    void set_y_sort(bool on) { _y_sort = on; }
    BlendMode blend_mode() const { return _blend; }
    void set_blend_mode(BlendMode b) { _blend = b; }
    /** Clips this node's subtree to a local rectangle (nullopt: no clip of its own). */
    void set_clip_rect(std::optional<Rect2> local) { _clip = local; }
    const std::optional<Rect2>& clip_rect() const { return _clip; }
    /** The next draw pass records this node's commands anew. */
    void queue_redraw() { _redraw = true; }
    bool redraw_pending() const { return _redraw; }
    const DrawList& draw_list() const { return _draw_list; }

protected:
    /** After entering the tree (parent first); children added here enter at once. */
    virtual void enter_tree() {}
    /** Before leaving the tree (children first). */
    virtual void exit_tree() {}
    /** dt: seconds of frame time. */
    virtual void process(double dt) { (void)dt; }
    /** Records the node's commands in local coordinates. */
    virtual void draw(Canvas& canvas) { (void)canvas; }
    /** Observer stage: sees every event before the interface; true stops it. */
    virtual bool input(const InputEvent& event) { (void)event; return false; }
    /** Last stage: events that neither observers nor the interface took; true stops it. */
    virtual bool unhandled_input(const InputEvent& event) { (void)event; return false; }

private:
    friend class SceneTree;
    friend class DrawPass;
    friend class InputRouter;
    template <typename> friend class Handle;

    std::shared_ptr<detail::NodeAnchor> anchor() const;

    std::vector<std::unique_ptr<Node>>::iterator slot_of(const Node* child);
    void propagate_enter(SceneTree* tree);
    /** Marks a node as being walked for the lifetime of the guard. */
    struct BusyGuard {
        Node& node;
        explicit BusyGuard(Node& n) : node(n) { ++node._busy; }
        ~BusyGuard() { --node._busy; }
        BusyGuard(const BusyGuard&) = delete;
        BusyGuard& operator=(const BusyGuard&) = delete;
    };
    void propagate_exit();

    std::string _name;
    Node* _parent = nullptr;
    SceneTree* _tree = nullptr;  /**< set while inside a tree */
    std::vector<std::unique_ptr<Node>> _children;
    mutable std::shared_ptr<detail::NodeAnchor> _anchor;  /**< made on first use */

    Vec2 _position;
    float _rotation = 0.0f;       /**< radians */
    Vec2 _scale{1.0f, 1.0f};
    Color _modulate;
    int _z_index = 0;
    ZMode _z_mode = ZMode::Relative;
    bool _y_sort = false;
    bool _visible = true;
    bool _processing = true;
    bool _queued_free = false;
    bool _redraw = true;          /**< the recorded commands are stale */
    uint16_t _busy = 0;           /**< walks (process, input) now inside this node's subtree */
    BlendMode _blend = BlendMode::Normal;
    std::optional<Rect2> _clip;   /**< local coordinates */
    DrawList _draw_list;
};

template <typename T>
Handle<T>::Handle(T* node) {
    if (node) _anchor = static_cast<const Node*>(node)->anchor();
}

}  // namespace eng
