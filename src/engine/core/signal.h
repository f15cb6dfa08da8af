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

    void emit(Args... args) {
        // Snapshot so that receivers connecting or disconnecting during emission are safe.
        auto snapshot = _slots;
        for (auto& slot : snapshot) {
            if (slot->connected) slot->fn(args...);
        }
        prune();
    }
    void operator()(Args... args) { emit(std::forward<Args>(args)...); }

    size_t receiver_count() const {
        size_t n = 0;
        for (auto& s : _slots) n += s->connected ? 1 : 0;
        return n;
    }
    void disconnect_all() {
        for (auto& s : _slots) s->connected = false;
        _slots.clear();
    }

private:
    struct Slot : detail::SlotBase {
        Fn fn;
    };
    void prune() {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }
    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace eng
