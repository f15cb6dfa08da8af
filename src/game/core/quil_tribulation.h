#pragma once
// The client's side of a tribulation: the breakthrough offer, the server's three phases
// (gather, strike, end) for every player in view, the lock that holds the own player still, its
// resumption after a reconnect, and the heartbeat and closing stingers. The phases raise the
// overlay inputs on `feedback`; the frame step turns them into what the player sees.
//
// quil_tribulation.cpp holds the offer, the phases, the lock and the records;
// quil_tribulation_audio.cpp the heartbeat and the stingers.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace eng {
class SoundPlayer;
}
class QuilActorPort;
class QuilMain;

class QuilTribulation {
public:
    /** The darkening while a storm gathers, and its range over the bolts of a strike. */
    static constexpr double DARK_GATHER = 0.54;
    static constexpr double DARK_STRIKE_FIRST = 0.56;
    static constexpr double DARK_STRIKE_LAST = 0.7;
    /** The darkening of a resumed tribulation runs from DARK_GATHER to this. */
    static constexpr double DARK_RESUMED_LAST = 0.66;
    /** The own id when the state has none: no message id is ever this. */
    static constexpr std::string_view NO_OWN_ID = "-999999";

    explicit QuilTribulation(QuilMain& main);
    ~QuilTribulation();
    QuilTribulation(const QuilTribulation&) = delete;
    QuilTribulation& operator=(const QuilTribulation&) = delete;

    // ---- the breakthrough offer ----------------------------------------------------------
    /** Fills the confirm dialog from the own level and the bag, and opens it in front. */
    void _show_trib_confirm();
    /** The dialog's go button: "breakthrough" with the protections ticked and allowed. */
    void _trib_confirm_go();
    /** The bag's quantity of one item definition. */
    int _inv_count(std::string_view def_id) const;

    // ---- the server's phases and the records ----------------------------------------------
    /** A "tribulation" message: "gather", "strike" or "end"; any other phase does nothing. */
    void _on_tribulation(const eng::Json& msg);
    /** Resumes the own tribulation from the state's "tribulation", or releases a stale lock. */
    void _trib_sync_self();
    /** A player left the view: its record and sky go. */
    void _trib_forget(const eng::Json& id);
    /** Entry and map changes: every record, sky, wash and sound gone, the own lock released. */
    void _trib_clear_all();
    /** Death ends the own tribulation's residue: record, sky, heartbeat and strain. */
    void _trib_drop_self();
    /** The id's text form is the own id's (NO_OWN_ID when the state has none). */
    bool _trib_is_self(const eng::Json& id) const;
    void _trib_lock_self(int bolt, int bolts, std::string_view phase);
    void _trib_unlock_self();

    // ---- sounds (quil_tribulation_audio.cpp) ----------------------------------------------
    /** The looping heartbeat, quicker and louder with the dread; another player's is flat. */
    void _trib_audio_start(bool is_self, int bolt, int bolts, double hp_frac);
    /** The heartbeat stops and the dawn or the failure stinger plays. */
    void _trib_audio_end(bool success, bool is_self);
    void _trib_audio_stop();

    /** The tribulations in view by the player's id text: each one's last message, its point
     *  the resolved one, so a later message without a position lands there too. */
    std::map<std::string, eng::Json, std::less<>> _tribs;
    std::unique_ptr<eng::SoundPlayer> _trib_ambience;  /**< the heartbeat; made once it is found */
    std::unique_ptr<eng::SoundPlayer> _trib_end_audio; /**< the stingers */

private:
    struct Event;
    Event _read(const eng::Json& msg) const;
    void _gather(const Event& e);
    void _strike(const Event& e);
    void _strike_self(const Event& e, bool final_bolt);
    void _end(const Event& e);
    void _end_self(const Event& e);
    /** Stores the message under the player's key with the resolved point. */
    void _remember(const Event& e, const eng::Json& msg);
    std::string _own_key() const;
    /** The own actor's strain, when there is one. */
    void _set_self_strain(double level);

    QuilMain& _main;
};
