#pragma once
// The pieces the groups of the full run share:
//   - direct frame steps: the main controller's frame step called N times at 1/60 s inside one
//     engine frame, so nothing else of the client advances meanwhile;
//   - the stick: the joystick marked as driven by touch index 7 and moved to its centre plus an
//     offset, as a finger would, then released;
//   - a synthesized touch at a control's on-screen centre (index 0), queued on the tree's input
//     router beside the device's events, so the next frame routes it as the platform's own;
//   - the breathing check over three samples a quarter period apart.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "game/world/quil_actor.h"

namespace eng {
class Control;
}
struct QuilSelftestRig;

class QuilSelftestSteps {
public:
    static constexpr double STEP = 1.0 / 60.0;  /**< s, one direct frame step */
    static constexpr int STICK_TOUCH = 7;       /**< the touch index that drives the stick */
    static constexpr int TOUCH_INDEX = 0;       /**< the synthesized touch's index */

    explicit QuilSelftestSteps(QuilSelftestRig& rig) : _rig(rig) {}

    /** n frame steps of STEP. */
    void steps(int n);
    /** Up to n frame steps, stopping before a step once keep_going says false; how many ran.
     *  after runs after each step. */
    int steps_while(int n, const std::function<bool()>& keep_going, const std::function<void()>& after = {});

    /** Tilts the stick to its centre plus offset (HUD px); the HUD's move_vec follows. */
    void stick(eng::Vec2 offset);
    void stick_release();

    /** Moves the player (the own state's position and the own actor) and snaps the camera. */
    void place_self(eng::Vec2 pos, eng::Vec2 cam);
    /** The quest points, the objective strip and the tracker, from story_step and the state. */
    void story_refresh();

    /** The centre of the control's on-screen rectangle, canvas px. */
    static eng::Vec2 centre_of(const eng::Control& c);
    /** Queues a touch press (pressed) or release at the control's centre for the next frame. */
    void touch(const eng::Control& c, bool pressed);

    /** Three readings of the breathing offset: true when it moves, by the range of the first
     *  components (at least 0.3) or of the third (at least 0.003). A quarter period apart, the
     *  range of three sine samples is at least the sine's amplitude whatever the phase. */
    static bool breath_range_ok(const QuilActor::Breath& a, const QuilActor::Breath& b, const QuilActor::Breath& c);
    /** s of the actor's clock between the breathing samples: a quarter of its 2π / 2.3 period. */
    static constexpr double BREATH_QUARTER = 3.14159265358979323846 / 4.6;

private:
    QuilSelftestRig& _rig;
};
