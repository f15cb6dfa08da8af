#pragma once
// The laws of the world (the host's _build_law): one gold row per law of the game data, titled
// with the level at which its system opens, the law's lines as the body. Laws can be read at any
// level; the page has no actions and is empty without the game data.
#include <string>

#include "engine/io/json.h"
#include "game/panels/quil_panel_page.h"

class QuilLawPage : public QuilPanelPage {
public:
    /** "<title> — Đã đủ cấp", or "… — Mở hệ thống ở Lv<n> (đọc trước được)" below minLevel (default 1). */
    static std::string law_title(const eng::Json& law, int level);
    /** The text of every record of the law's lines, one per line. */
    static std::string law_body(const eng::Json& law);

    void build(QuilPanels& host, eng::Control& body) override;
};
