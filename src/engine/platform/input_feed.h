#pragma once
// Where device input comes from, as the frame loop sees it: each frame every pending event is
// turned into engine events, pointer positions mapped through the window->canvas viewport, and
// queued on the router. The SDL pump implements it; tests may feed their own.
namespace eng {

class InputRouter;
struct Viewport;

enum class PollResult { Continue, Quit };

class InputFeed {
public:
    virtual ~InputFeed() = default;
    /** logical: the canvas placement in window logical units. Quit when the window was closed. */
    virtual PollResult poll(InputRouter& input, const Viewport& logical) = 0;
};

}  // namespace eng
