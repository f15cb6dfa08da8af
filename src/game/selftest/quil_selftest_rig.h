#pragma once
// What the self-test drives, gathered once when its run starts: the main controller and the
// concrete parts start-up built for it, so a mode reads and writes their members directly.
// QuilSelftestAccess is the one way in to the controller's private members.
#include "game/core/quil_main.h"

namespace eng {
class FrameRenderer;
class SceneTree;
class Window;
}  // namespace eng
class QuilFxLayer;
class QuilHud;
class QuilPanels;
class QuilWorld;

/** The main controller's members that are not public, for the self-test only; a mode that
 *  needs another adds its forwarder here. */
class QuilSelftestAccess {
public:
    static const QuilStartupEnv* env(const QuilMain& m) { return m._env.get(); }
};

struct QuilSelftestRig {
    QuilMain& main;
    eng::SceneTree& tree;
    QuilHud& hud;
    QuilWorld& world;
    QuilPanels& panels;
    QuilFxLayer& fx;
    QuilSectChoicePort& sect_choice;
    eng::Window* window;            /**< null when headless */
    eng::FrameRenderer* renderer;   /**< null when nothing draws: no picture can be written */

    /** From a controller that has run its start-up in a tree (every part built). */
    static QuilSelftestRig gather(QuilMain& main);
};
