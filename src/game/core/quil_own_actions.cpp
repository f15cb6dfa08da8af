#include "game/core/quil_own_actions.h"

#include "game/core/quil_main.h"
#include "game/core/quil_state_view.h"
#include "game/net/quil_requests.h"

using eng::Json;

namespace {

/** The look's mount, else the state's own, else its flying flag. */
std::string_view mount_of(const Json& state) {
    if (!quil_text_of(eng::read_obj(state, "visual"), "mount").empty()) return "sword";
    if (!quil_text_of(state, "mount").empty()) return "sword";
    return eng::read_bool(state, "flying") ? "sword" : "";
}

}  // namespace

std::string_view QuilOwnActions::_mount() const { return mount_of(_main._state()); }

void QuilOwnActions::_teleport(std::string_view map_id, double to_x, double to_y) {
    if (_main._self_tribulating) {
        _main.hud->toast("Đang độ kiếp — không thể rời đi!");
        return;
    }
    const int64_t now = _main._now();
    if (now < _portal_cd_until) return;
    _portal_cd_until = now + TELEPORT_CD_MSEC;
    _main.net->send(QuilRequests::teleport(map_id, to_x, to_y));
}
