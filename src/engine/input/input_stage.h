#pragma once
// A stage of input routing that is not a scene node: the interface toolkit plugs in here.
// Stages run between the observer nodes and the unhandled-input nodes, highest priority first.
namespace eng {

struct InputEvent;

class InputStage {
public:
    virtual ~InputStage() = default;
    /** True when the stage took the event: later stages and nodes never see it. */
    virtual bool handle_input(const InputEvent& event) = 0;
};

}  // namespace eng
