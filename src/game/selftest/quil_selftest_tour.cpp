// Groups 46 and 47 of the full run: every panel page opened once (a touch on the gift-code
// field must give it the focus, the cultivation-method page is pictured), then, with a
// screenshot folder, a picture of every map and two of the town. The pages are opened directly,
// so nothing is sent.
#include <array>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/ui/line_edit.h"
#include "game/panels/quil_panels.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"

namespace {

/** Each text field directly in the gift-code page's body: a touch at its centre focuses it.
 *  Held by handle across the frames, in case the page is rebuilt meanwhile. */
eng::Task tap_giftcode_fields(QuilSelftest& s) {
    for (size_t i = 0;; ++i) {
        const eng::Control* body = s.rig.panels._body;
        if (!body || i >= body->child_count()) break;
        const eng::Handle<eng::LineEdit> field(dynamic_cast<eng::LineEdit*>(body->child(i)));
        if (!field) continue;
        s.steps.touch(*field.get(), true);
        co_await s.rig.tree.next_frame();
        co_await s.rig.tree.next_frame();
        const bool focused = field && field->has_focus();
        s.out.line("giftcode tap focused=", focused);
        s.out.check(focused, "touch tap did not focus giftcode LineEdit");
        if (field) s.steps.touch(*field.get(), false);
    }
}

}  // namespace

eng::Task QuilSelftestTour::run(QuilSelftest& s) {
    co_await every_panel(s);
    co_await map_tour(s);
}

eng::Task QuilSelftestTour::every_panel(QuilSelftest& s) {
    static constexpr std::array<std::string_view, 11> KINDS{"character", "shop", "rank",  "checkin", "giftcode", "map",
                                                            "auto",      "skin", "skills", "law",    "congphap"};
    for (std::string_view kind : KINDS) {
        s.rig.panels.open_panel(kind);
        co_await s.rig.tree.next_frame();
        if (kind == "giftcode") co_await tap_giftcode_fields(s);
        if (kind == "congphap") {
            co_await s.rig.tree.seconds(0.3);
            co_await s.capture._capture("congphap.png");
        }
        s.rig.panels.close();
    }
}

eng::Task QuilSelftestTour::map_tour(QuilSelftest& s) {
    struct Stop {
        std::string_view map;
        eng::Vec2 pos;
        std::string_view picture;  /**< "": map_<id>.png */
    };
    static constexpr eng::Vec2 CENTRE{1920, 1440};
    static constexpr std::array<Stop, 19> STOPS{{{"village", CENTRE, ""},
                                                 {"village_edge", CENTRE, ""},
                                                 {"intro", CENTRE, ""},
                                                 {"town", CENTRE, ""},
                                                 {"assembly", CENTRE, ""},
                                                 {"map1", CENTRE, ""},
                                                 {"map2", CENTRE, ""},
                                                 {"map3", CENTRE, ""},
                                                 {"map4", CENTRE, ""},
                                                 {"map5", CENTRE, ""},
                                                 {"map6", CENTRE, ""},
                                                 {"map7", CENTRE, ""},
                                                 {"map8", CENTRE, ""},
                                                 {"map9", CENTRE, ""},
                                                 {"map10", CENTRE, ""},
                                                 {"map11", CENTRE, ""},
                                                 {"bicanh", CENTRE, ""},
                                                 {"town", {1792, 960}, "town_market.png"},
                                                 {"town", {1728, 1432}, "town_bicanh_gate.png"}}};
    if (s.rig.main._screenshot_dir.empty()) co_return;
    for (const Stop& stop : STOPS) {
        s.fixtures._mock_enter(30, 1, stop.map, stop.pos);
        s._clear_banner();
        co_await s.rig.tree.seconds(0.25);
        const std::string picture =
            stop.picture.empty() ? QuilSelftestOut::text("map_", stop.map, ".png") : std::string(stop.picture);
        co_await s.capture._capture(picture);
    }
}
