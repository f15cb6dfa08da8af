#pragma once
// What the player does with the own character besides moving and casting: the mount and the
// flying sword, and travel through portals with its cooldown.
#include <cstdint>
#include <string>
#include <string_view>

class QuilMain;

class QuilOwnActions {
public:
    static constexpr int64_t TELEPORT_CD_MSEC = 1500;  /**< no second teleport request sooner */

    explicit QuilOwnActions(QuilMain& main) : _main(main) {}
    QuilOwnActions(const QuilOwnActions&) = delete;
    QuilOwnActions& operator=(const QuilOwnActions&) = delete;

    /** "sword" while riding or flying (any mount is the flying sword), "" on foot. */
    std::string _mount() const;
    bool _flying() const { return _mount() == "sword"; }
    /** Asks the server for another map; a negative arrival coordinate leaves it to the server. */
    void _teleport(std::string_view map_id, double to_x = -1.0, double to_y = -1.0);

    int64_t _portal_cd_until = 0;  /**< clock ms before which no teleport request goes out */

private:
    QuilMain& _main;
};
