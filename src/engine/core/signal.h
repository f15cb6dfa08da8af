#pragma once
// Typed signals. Emission is safe when a receiver disconnects (itself or another) or when
// the object that owns a connection is destroyed during the emission.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
struct SlotBase {
    bool connected = true;
};
}  // namespace detail

/** Scoped connection: disconnects when destroyed. Movable, not copyable. */
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : _slot(std::move(slot)) {}
    Connection(Connection&& o) noexcept = default;
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) { disconnect(); _slot = std::move(o._slot); }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto s = _slot.lock()) s->connected = false;
        _slot.reset();
    }
    bool connected() const {
        auto s = _slot.lock();
        return s && s->connected;
    }
    /** Keeps the slot connected for the signal's lifetime (for owners that outlive it anyway). */
    void release() { _slot.reset(); }

private:
    std::weak_ptr<detail::SlotBase> _slot;
};

/** Holds many connections; all disconnect when it is destroyed. */
class ConnectionBag {
public:
    void add(Connection c) { _list.push_back(std::move(c)); }
    ConnectionBag& operator+=(Connection c) { add(std::move(c)); return *this; }
    void clear() { _list.clear(); }

private:
    std::vector<Connection> _list;
};

template <typename... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /** Connects fn; the returned connection disconnects it when destroyed. */
    [[nodiscard]] Connection connect(Fn fn) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        _slots.push_back(slot);
        return Connection(slot);
    }

    /** Connects for the signal's whole lifetime (the receiver must outlive the signal or be the owner). */
    void connect_forever(Fn fn) { connect(std::move(fn)).release(); }

    /** Calls the connected receivers in the order connected. Receivers connected meanwhile wait
     *  for the next emission; receivers disconnected meanwhile are skipped. Allocates nothing. */
    void emit(Args... args) {
        ++_emitting;
        const size_t n = _slots.size();
        for (size_t i = 0; i < n && i < _slots.size(); ++i) {
            std::shared_ptr<Slot> slot = _slots[i];  // the receiver may drop its connection mid-call
            if (slot->connected) slot->fn(args...);
        }
        if (--_emitting == 0) prune();
    }
    void operator()(Args... args) { emit(std::forward<Args>(args)...); }

    size_t receiver_count() const {
        size_t n = 0;
        for (auto& s : _slots) n += s->connected ? 1 : 0;
        return n;
    }
    void disconnect_all() {
        for (auto& s : _slots) s->connected = false;
        if (_emitting == 0) _slots.clear();
    }

private:
    struct Slot : detail::SlotBase {
        Fn fn;
    };
    void prune() {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }
    std::vector<std::shared_ptr<Slot>> _slots;
    int _emitting = 0;  /**< nesting depth of emit(); the list is compacted only at depth 0 */
};

}  // namespace eng
