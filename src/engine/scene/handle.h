#pragma once
// A weak reference to a node: get() gives the node, or null once it has been freed. Code that
// keeps a node across frames holds one of these, never a raw pointer.
#include <memory>

namespace eng {

class Node;

namespace detail {
/** Lives exactly as long as its node; handles watch it through weak pointers. */
struct NodeAnchor {
    Node* node;
};
}  // namespace detail

template <typename T>
class Handle {
public:
    Handle() = default;
    /** From a node (null gives an empty handle). Defined in node.h. */
    explicit Handle(T* node);

    T* get() const {
        auto a = _anchor.lock();
        return a ? static_cast<T*>(a->node) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { _anchor.reset(); }

private:
    std::weak_ptr<detail::NodeAnchor> _anchor;
};

}  // namespace eng
