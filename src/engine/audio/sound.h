#pragma once
// A decoded sound, shared by every player that plays it. The device that made it keeps it
// in its cache; players keep it alive while they hold it.
#include <memory>

namespace eng {

enum class Loop { No, Yes };

class Sound {
public:
    explicit Sound(double length_s) : _length_s(length_s) {}
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /** Seconds at pitch 1. */
    double length() const { return _length_s; }

private:
    double _length_s;
};

using SoundRef = std::shared_ptr<const Sound>;

}  // namespace eng
