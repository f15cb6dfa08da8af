#pragma once
// The game data lookups of the dispatcher, answered by the static catalogue QuilDefs.
#include "game/core/ports.h"

class QuilDefsBridge : public QuilDefsPort {
public:
    std::string realm_text(std::string_view realm, int level) const override;
    std::string sect_name(int sect) const override;
    std::string branch_name(int sect, int branch) const override;
    std::string element_name(int element) const override;
    std::string item_name(std::string_view def) const override;
    eng::Json sect_choice_dialogue(int sect) const override;
};
