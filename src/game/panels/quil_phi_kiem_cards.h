#pragma once
// The flying swords of the wardrobe's list (the host's _build_phi_kiem): a heading, then one card
// per sword, two to a row, each with its picture, name in its grade's colour, grade, level, speed
// and price, and the one action that applies (QuilWardrobeRules::sword_action).
#include "engine/core/math.h"

namespace eng {
class Node;
class VBoxContainer;
}  // namespace eng
class QuilPanels;
struct QuilPhiKiemDef;

class QuilPhiKiemCards {
public:
    QuilPhiKiemCards() = delete;

    static constexpr eng::Vec2 CARD{219, 176};

    /** Appends the swords' section to the wardrobe's list. */
    static void build(QuilPanels& host, eng::VBoxContainer& list);

private:
    static void card(QuilPanels& host, eng::Node& row, eng::Vec2 at, const QuilPhiKiemDef& sword);
};
