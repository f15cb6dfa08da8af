#include "game/core/quil_own_actions.h"

#include "game/core/quil_main.h"
#include "game/world/quil_world_looks.h"
#include "game/net/quil_requests.h"

using eng::Json;

std::string QuilOwnActions::_mount() const { return QuilWorldLooks::mount_of(_main._state()); }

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
