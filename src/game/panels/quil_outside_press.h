#pragma once
// The rule that closes the bag's item popup: while it shows, a left press or a touch press of
// any finger outside its rectangle clears the selection at once; the page is rebuilt at the end
// of the frame in which that pointer is released, so the press can still click what lies under
// it (another cell selects its item). Nothing is consumed.
//
// It is the panel host's last child: observers run last child first, so it sees every press and
// release before the page's lists, and a list that consumes a release cannot hide it.
#include "engine/scene/node.h"

class QuilPanels;

class QuilOutsidePress : public eng::Node {
public:
    explicit QuilOutsidePress(QuilPanels& host) : eng::Node("outside_press"), _host(host) {}

    /** A cleared selection waits for its pointer's release to rebuild the page. */
    bool waiting() const { return _pointer != NONE; }
    /** An earlier rebuild or a close has done what the release would have. */
    void cancel() { _pointer = NONE; }

protected:
    bool input(const eng::InputEvent& event) override;

private:
    static constexpr int NONE = -2;
    static constexpr int MOUSE = -1;

    void on_press(eng::Vec2 at, int pointer);
    void on_release(int pointer);

    QuilPanels& _host;
    int _pointer = NONE;  /**< MOUSE or the finger whose release the rebuild waits for */
};
