/*
 * Keeps end times, not countdowns, so the time left is worked out from now_ms at each query and
 * only the flash needs step. start, step and the queries must be given the same clock.
 */
#include "game/hud/quil_cooldown_store.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/io/json.h"

namespace {

/** now + ms without overflowing either way. */
int64_t add_ms(int64_t now, int64_t ms) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max(), MIN = std::numeric_limits<int64_t>::min();
    // The limit is compared by subtraction, which cannot overflow for this sign of ms, whereas now
    // + ms could.
    if (ms > 0 && now > MAX - ms) return MAX;
    if (ms < 0 && now < MIN - ms) return MIN;
    return now + ms;
}

}  // namespace

void QuilCooldownStore::start(int idx, double cd, int64_t now_ms) {
    if (!valid(idx)) return;
    if (!std::isfinite(cd)) cd = cd > 0.0 ? MAX_CD : 0.0;  // NaN counts as no cooldown
    const auto i = size_t(idx);
    _cd_until[i] = add_ms(now_ms, eng::saturate_int64(cd * 1000.0));
    // The floor keeps the divisor in shown above zero. With cd = 0 the skill is ready at once, yet
    // the next step still starts its flash.
    _cd_total[i] = std::max(cd, MIN_TOTAL);
    _cd_was_active.set(i);
    _ready_flash[i] = 0.0;
}

bool QuilCooldownStore::ready(int idx, int64_t now_ms) const {
    if (!valid(idx)) return true;
    const auto& until = _cd_until[size_t(idx)];
    return !until || now_ms >= *until;
}

double QuilCooldownStore::remaining(int idx, int64_t now_ms) const {
    // Also covers invalid and never started indices, so the end time below is present.
    if (ready(idx, now_ms)) return 0.0;
    return double(*_cd_until[size_t(idx)] - now_ms) / 1000.0;
}

void QuilCooldownStore::step(double dt, int64_t now_ms) {
    for (size_t i = 0; i < size_t(SKILLS); ++i) {
        if (!_cd_was_active.test(i)) continue;
        if (!_cd_until[i]) {
            _cd_was_active.reset(i);
        } else if (now_ms >= *_cd_until[i]) {
            // Clearing the mark makes each end flash once.
            _cd_was_active.reset(i);
            _ready_flash[i] = FLASH_S;
        }
    }
    // A zero, negative or NaN dt leaves the flashes as they are.
    if (!(dt > 0.0)) return;
    for (double& f : _ready_flash) f = f - dt > 0.0 ? f - dt : 0.0;
}

void QuilCooldownStore::clear() {
    _cd_until.fill(std::nullopt);
    _cd_was_active.reset();
    _ready_flash.fill(0.0);
}

QuilCooldownStore::Shown QuilCooldownStore::shown(int idx, int64_t now_ms) const {
    Shown s;
    if (!valid(idx)) return s;
    const auto i = size_t(idx);
    s.flash = float(std::clamp(_ready_flash[i] / FLASH_S, 0.0, 1.0));
    if (ready(idx, now_ms)) return s;
    s.running = true;
    s.left = remaining(idx, now_ms);
    // With 2 s left of 8 this is 0.25.
    s.frac = _cd_total[i] > 0.0 ? float(std::clamp(s.left / _cd_total[i], 0.0, 1.0)) : 1.0f;
    return s;
}
