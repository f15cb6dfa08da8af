// The skills, laws and passive-book pages on the real host with the packaged game data, pressed
// through the real input router: what each row says and in which colour, which buttons a row
// offers at a level, the records they emit, the chosen book slot, and the pages without data.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/panels/quil_congphap_page.h"
#include "game/panels/quil_law_page.h"
#include "game/panels/quil_skills_page.h"
#include "panels_test_support.h"

using eng::Json;

namespace {

// Compared whole with the single row shown to a player without a sect, so any change of wording in
// the page has to be repeated here.
constexpr std::string_view MORTAL_BODY =
    "Đạt Luyện Khí tầng 9, dự Đại Hội Chiêu Mộ ở Đăng Tiên Đài và chọn môn phái để học kỹ năng. Sáu chiêu mở dần "
    "Lv10–75; gán tự do vào nút chính + 3 ô chiêu (giữ lâu vào nút để đổi).";

// Exact equality is enough, because these colours are compared as set on labels and panels and
// never pass through blending or pixels.
bool same_color(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

/** One row of a page's list as the player reads it. */
struct Row {
    // The list child that started this row; its type tells a card from another control.
    eng::Control* node = nullptr;
    // The tests rely on this order: the title is first, the body second, and a book row may have
    // "Đã học" third.
    std::vector<eng::Label*> labels;    /**< in the row, in order */
    std::vector<eng::Button*> buttons;  /**< in the row, or in the button strip under it */
    // Only the first picture found is kept; null for rows without one.
    eng::TextureRect* icon = nullptr;
    const eng::Label* first() const { return labels.empty() ? nullptr : labels.front(); }
    std::string title() const { return first() ? first()->text() : ""; }
    std::string body() const { return labels.size() > 1 ? labels[1]->text() : ""; }
    // Gives null when the row has no such button, which tests use to check both presence and
    // absence.
    const eng::Button* button(std::string_view text) const {
        for (eng::Button* b : buttons) {
            if (b->text() == text) return b;
        }
        return nullptr;
    }
};

// Tests open a page with a player state, read it back as Row values and press its buttons. Rows
// hold raw pointers into the page's nodes, so fetch them again after anything that may rebuild the
// page.
class Pages : public panels_test::PanelsFixture {
protected:
    // Collects each record the host emits, in order, so tests can check both what a press sends
    // and that it sends nothing.
    Pages() {
        conn = panels->action.connect([this](const Json& a) { emitted.push_back(a); });
    }
    void open(std::string_view kind, Json state) {
        panels->self_state = eng::make_json_ref(std::move(state));
        // The state is already in place at this point, and closing first makes even the same kind
        // open anew, so a page never shows what an earlier case left.
        if (panels->is_open()) panels->close();
        panels->open_panel(kind);
        frame();
    }
    eng::TouchScroll* list() const {
        // The page's list carries the kind as its node name, so this follows whichever page is
        // open. It gives null when there is no such list.
        return dynamic_cast<eng::TouchScroll*>(panels->_body->find_child(panels->_open_kind, eng::FindMode::Recursive));
    }
    // Visits a node before its children, and children in order; the label order in Row depends on
    // this.
    static void walk(eng::Node& n, const std::function<void(eng::Node&)>& f) {
        f(n);
        for (size_t i = 0; i < n.child_count(); ++i) walk(*n.child(i), f);
    }
    /** The list's children in order; a strip of buttons joins the row above it. */
    std::vector<Row> rows() const {
        std::vector<Row> out;
        eng::TouchScroll* l = list();
        // A page without a list reads as having no rows, so a test's check of the row count fails
        // instead of the helper crashing.
        if (!l) return out;
        eng::Node* column = nullptr;
        for (size_t i = 0; i < l->child_count(); ++i) {
            // The rows sit in the scroll's vertical box; its other direct children are passed
            // over.
            if (dynamic_cast<eng::VBoxContainer*>(l->child(i))) column = l->child(i);
        }
        for (size_t i = 0; column && i < column->child_count(); ++i) {
            auto* c = dynamic_cast<eng::Control*>(column->child(i));
            // A horizontal box directly in the column is the button strip that belongs to the row
            // above, as on the skills page.
            const bool strip = dynamic_cast<eng::HBoxContainer*>(c) != nullptr;
            // A strip with no row before it starts a row of its own, so out.back() below is always
            // valid.
            if (!strip || out.empty()) {
                out.emplace_back();
                out.back().node = c;
            }
            Row& r = out.back();
            walk(*c, [&](eng::Node& n) {
                // Buttons are taken from rows and strips alike, but labels inside a strip are left
                // out, so they cannot shift the title and body positions.
                if (auto* b = dynamic_cast<eng::Button*>(&n)) r.buttons.push_back(b);
                else if (auto* lab = dynamic_cast<eng::Label*>(&n); lab && !strip) r.labels.push_back(lab);
                else if (auto* t = dynamic_cast<eng::TextureRect*>(&n); t && !r.icon) r.icon = t;
            });
        }
        return out;
    }
    /** The row whose first label starts with text. */
    Row row(std::string_view text) const {
        for (const Row& r : rows()) {
            if (r.title().rfind(text, 0) == 0) return r;
        }
        // Reports the missing row and goes on with an empty Row, whose title() is empty and whose
        // button() gives null.
        ADD_FAILURE() << "no row " << text;
        return {};
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const Row& r : rows()) out.push_back(r.title());
        return out;
    }
    /** Scrolls the list to the control and presses it through the router. */
    void tap(const eng::Control& c) {
        eng::TouchScroll* l = list();
        // Scrolls so that the control's top comes to rest 120 px below the list's top: with the
        // list at y 100, the control at y 900 and no scroll yet, the target is 800 - 120 = 680,
        // which moves the control to y 220.
        l->set_scroll_v(l->scroll_v() + int(c.global_rect().y - l->global_rect().y) - 120);
        frame();
        // The rectangle is read again after the frame, because scrolling has moved the control.
        click(c.global_rect().center());
    }

    // Not cleared between steps, so a test compares everything sent since it began.
    std::vector<Json> emitted;
    eng::Connection conn;
};

// ---- skills ---------------------------------------------------------------------------------

TEST_F(Pages, AMortalSeesOnlyTheSectInvitation) {
    // A missing sect and a negative one must look the same, and neither level 40 nor a valid
    // branch is enough to show skills.
    for (const Json& state : {Json{{"level", 40}}, Json{{"level", 40}, {"sect", -2}, {"branch", 2}}}) {
        open("skills", state);
        const std::vector<Row> all = rows();
        ASSERT_EQ(all.size(), 1u) << state.dump();
        EXPECT_EQ(all[0].title(), "Chưa nhập môn");
        EXPECT_EQ(all[0].body(), MORTAL_BODY);
        EXPECT_TRUE(same_color(all[0].first()->color(), QuilStyle::GOLD));
        EXPECT_TRUE(all[0].buttons.empty());
        EXPECT_EQ(panels->_title->text(), "KỸ NĂNG MÔN PHÁI");
    }
}

TEST_F(Pages, SkillRowsAtLevelTwelve) {
    open("skills", {{"level", 12}, {"sect", 1}, {"branch", 1}});
    const std::vector<Row> all = rows();
    // The indices below depend on this layout: row 0 is the heading, row 1 the emblem, and skill i
    // is row 2 + i.
    ASSERT_EQ(all.size(), 10u) << "heading, emblem and eight skills";
    EXPECT_EQ(all[0].title(), "Thiên Cương Môn · Đao Pháp");
    EXPECT_EQ(all[0].first()->font_role(), QuilStyle::LOGO_ROLE);
    EXPECT_TRUE(same_color(all[0].first()->color(), QuilStyle::GOLD));
    ASSERT_NE(all[1].icon, nullptr);
    // Compares texture handles, so asking the style for the same path must give the same handle as
    // the page received.
    EXPECT_EQ(all[1].icon->picture().texture, QuilStyle::tex("assets/icons/skill_branch_dao.png"));

    struct Case {
        const char* title;
        bool reached;
        const char* body_end;
    };
    // At level 12 the skills opening at 15 and 30 are shown but muted and without buttons. Only
    // the end of each body is listed, which covers the battle cry and the numbers.
    const Case cases[] = {
        {"Đao Kích — Đánh thường", true, "MP 0 · hồi chiêu 1s · tầm 115"},
        {"Phá Sơn Trảm — Đã học", true, "Hô chiêu: “Phá Sơn!”\nMP 12 · hồi chiêu 3s · tầm 175"},
        {"Cuồng Phong Đao — Mở ở Lv15", false, "quanh thân.\nMP 20 · hồi chiêu 7s · tầm 155"},
        {"Nguyên Anh Xuất Khiếu — Mở ở Lv30", false, "“Nguyên Anh Xuất Khiếu!”\nMP 60 · hồi chiêu 20s · tầm 195"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Row& r = all[2 + i];
        EXPECT_EQ(r.title(), c.title);
        EXPECT_TRUE(same_color(r.first()->color(), c.reached ? QuilStyle::GOLD : QuilStyle::MUTED)) << c.title;
        const std::string body = r.body();
        // Takes as many bytes from the end as the expected text has; the min keeps the start from
        // going below zero when the body is shorter, so the comparison fails instead of substr
        // throwing.
        EXPECT_EQ(body.substr(body.size() - std::min(body.size(), std::strlen(c.body_end))), c.body_end) << c.title;
        EXPECT_EQ(r.buttons.size(), c.reached ? 4u : 0u) << c.title;
        ASSERT_NE(r.icon, nullptr) << c.title;
        EXPECT_EQ(r.icon->picture().texture, QuilStyle::tex("assets/icons/skill_b1_" + std::to_string(i) + ".png"));
    }
    EXPECT_EQ(all[2].body(), "Chém thẳng một nhát đao.\nMP 0 · hồi chiêu 1s · tầm 115") << "no battle cry, no line";
    ASSERT_EQ(all[2].buttons.size(), 4u);
    // The order is the main button, then slots 1 to 3, matching the slot numbers 0 to 3 that the
    // buttons send.
    EXPECT_EQ(all[2].buttons[0]->text(), "Gán nút chính");
    EXPECT_EQ(all[2].buttons[3]->text(), "Gán ô 3");
}

TEST_F(Pages, AssignButtonsEmitTheSlotAndTheSkill) {
    // Level 30 equals the unlock level of Nguyên Anh Xuất Khiếu, so this also checks that the
    // limit is inclusive.
    open("skills", {{"level", 30}, {"sect", 1}, {"branch", 1}});
    const Row r = row("Nguyên Anh Xuất Khiếu — Đã học");
    ASSERT_EQ(r.buttons.size(), 4u);
    tap(*r.button("Gán ô 2"));
    tap(*row("Đao Kích").button("Gán nút chính"));
    // Slot 0 is the main button and 1 to 3 are the numbered slots, so "Gán ô 2" sends 2. The skill
    // is its index in the branch's list, not a name or an id string.
    EXPECT_EQ(emitted, (std::vector<Json>{{{"kind", "assign_skill"}, {"slot", 2}, {"skill", 3}},
                                          {{"kind", "assign_skill"}, {"slot", 0}, {"skill", 0}}}));
    EXPECT_EQ(titles().size(), 10u) << "the page stays as it was";
    EXPECT_TRUE(row("Hổ Khiếu Sơn Lâm — Mở ở Lv45").buttons.empty());
}

TEST(SkillsPage, EmblemsBySectAndBranch) {
    struct Case {
        int sect, branch;
        const char* emblem;
    };
    // Sects 1 and 2 have emblem pairs of their own, and the other sects tried here share sword and
    // fan. A branch outside 1..2 goes to the nearer end: 0 and -7 read as 1, 5 and 9 as 2.
    const Case cases[] = {{1, 1, "dao"},   {1, 2, "spear"},  {2, 1, "bow"},   {2, 2, "dagger"}, {3, 1, "sword"},
                          {3, 2, "fan"},   {4, 1, "sword"},  {4, 2, "fan"},   {1, 0, "dao"},    {2, 5, "dagger"},
                          {3, -7, "sword"}, {-1, 9, "fan"}};
    for (const Case& c : cases) {
        EXPECT_EQ(QuilSkillsPage::emblem_name(c.sect, c.branch), c.emblem) << c.sect << "/" << c.branch;
    }
    EXPECT_EQ(QuilSkillsPage::emblem_path(2, 2), "assets/icons/skill_branch_dagger.png");
}

TEST(SkillsPage, TextsOfOddSkillRecords) {
    struct Case {
        Json skill;
        int id, level;
        const char* title;
        const char* body;
    };
    // Skill 0 is titled as the basic attack even when its unlock level is not reached, as C shows
    // with unlock 5 at level 1. Cooldowns round to nearest, so 7.6 gives 8 and -0.4 gives 0
    // without a minus sign. An mp given as a string reads as 0, and an empty battle cry adds no
    // line.
    const Case cases[] = {
        {{{"name", "A"}}, 3, 0, "A — Đã học", "MP 0 · hồi chiêu 0s · tầm 0"},  // unlock defaults to 0
        {{{"name", "B"}, {"unlock", 50}, {"cd", 7.6}, {"mp", 14}, {"range", 190}, {"hoChieu", ""}}, 1, 49,
         "B — Mở ở Lv50", "MP 14 · hồi chiêu 8s · tầm 190"},
        {{{"name", "C"}, {"unlock", 5}, {"desc", "x"}, {"mp", "9"}, {"cd", -0.4}}, 0, 1, "C — Đánh thường",
         "x\nMP 0 · hồi chiêu 0s · tầm 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuilSkillsPage::skill_title(c.skill, c.id, c.level), c.title);
        EXPECT_EQ(QuilSkillsPage::skill_body(c.skill), c.body) << c.title;
    }
    // 1e300 has 301 digits before the point, far more than an integer type or a small fixed buffer
    // could hold.
    const std::string huge = QuilSkillsPage::skill_body({{"cd", 1e300}});
    // Both positions count bytes, as strlen does, so the accented letters do no harm, and the
    // digits between them are one byte each.
    const size_t from = huge.find("chiêu ") + std::strlen("chiêu "), to = huge.find("s · tầm 0");
    ASSERT_NE(to, std::string::npos) << huge;
    EXPECT_EQ(to - from, 301u) << "every digit of a cooldown of 1e300 s";
}

// ---- laws -----------------------------------------------------------------------------------

TEST_F(Pages, LawsTellWhenTheirSystemOpens) {
    open("law", {{"level", 12}});
    EXPECT_EQ(panels->_title->text(), "LUẬT LẠC NGUYÊN GIỚI");
    const std::vector<Row> all = rows();
    // Each law in the data gets a row whatever the player's level, since laws may be read before
    // their system opens.
    ASSERT_EQ(all.size(), QuilDefs::law_texts().size());
    EXPECT_EQ(all[0].title(), "Thôn Quy Hứa Gia — Đã đủ cấp");
    EXPECT_EQ(all[0].body(),
              "Không được mang binh khí vào nhà người khác.\nAi săn được thú dữ, chia thịt cho cả thôn.\n"
              "Người lạ đến thôn là khách, không được xua đuổi.");
    for (const Row& r : all) {
        // Gold at level 12 for laws already open and for those still ahead; only the wording of
        // the title tells them apart.
        EXPECT_TRUE(same_color(r.first()->color(), QuilStyle::GOLD)) << r.title();
        EXPECT_TRUE(r.buttons.empty()) << r.title();
    }

    struct Case {
        const char* law;
        int level;
        const char* title;
        const char* body;
    };
    // In the second law the number 5 is skipped, while the record without "text" still gives an
    // empty line, hence "a" and a line break. A missing or non-numeric minLevel counts as 1, so
    // level 0 is too low and level 1 is enough. Lines that are not a list give an empty body.
    const Case cases[] = {
        {R"({"title": "T", "minLevel": 30, "lines": [{"text": "a"}, {"text": "b"}]})", 12,
         "T — Mở hệ thống ở Lv30 (đọc trước được)", "a\nb"},
        {R"({"title": "T", "minLevel": 30, "lines": [{"text": "a"}, 5, {"x": 1}]})", 30, "T — Đã đủ cấp", "a\n"},
        {R"({"title": "T"})", 0, "T — Mở hệ thống ở Lv1 (đọc trước được)", ""},
        {R"({"minLevel": "9", "lines": "a"})", 1, " — Đã đủ cấp", ""},
    };
    for (const Case& c : cases) {
        const Json law = Json::parse(c.law);
        EXPECT_EQ(QuilLawPage::law_title(law, c.level), c.title) << c.law;
        EXPECT_EQ(QuilLawPage::law_body(law), c.body) << c.law;
    }
}

TEST_F(Pages, WithoutTheGameDataLawsAreEmptyAndBooksKeepTheirSlots) {
    // The new path takes effect with the reload that follows, so both must come before the first
    // page is opened.
    QuilDefs::set_paths("/nonexistent/defs.json", "");
    QuilDefs::reload_for_tests();
    open("law", {{"level", 99}});
    EXPECT_TRUE(rows().empty());
    open("congphap", {{"level", 99}});
    const std::vector<std::string> t = titles();
    ASSERT_EQ(t.size(), 4u) << "the paragraph and three slots, no books";
    EXPECT_EQ(t[0].rfind("Kỹ năng là chiêu chủ động", 0), 0u);
    // The slots' names and levels come from defaults and do not need the data file. Level 99 opens
    // all three, so they read as empty and not as locked.
    EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.end()),
              (std::vector<std::string>{"Ô 1 (Lv30): Trống", "Ô 2 (Lv50): Trống", "Ô 3 (Lv90): Trống"}));
    open("skills", {{"level", 99}, {"sect", 2}, {"branch", 2}});
    // A lower bound only, so skills can be added to the built-in list without changing this test.
    EXPECT_GE(rows().size(), 7u) << "the built-in skill list: heading, emblem and five skills";
}

// ---- passive books --------------------------------------------------------------------------

Json book_state(int level, Json slots, Json owned) {
    // Sect and branch are fixed, while slots and owned copies are passed on as they are, so a test
    // may also hand in odd shapes.
    return {{"level", level}, {"sect", 3}, {"branch", 1}, {"congphap", std::move(slots)}, {"congphapOwned", std::move(owned)}};
}

TEST_F(Pages, SlotsOpenWithLevel) {
    // The book in slot 1 is not among the owned copies, yet its name is shown: a slot's label
    // depends on what is in the slot, not on ownership.
    open("congphap", book_state(40, {"cp_kim_cang", nullptr, nullptr}, Json::object()));
    EXPECT_EQ(panels->_title->text(), "CÔNG PHÁP BỊ ĐỘNG");
    const Row intro = rows()[0];
    EXPECT_TRUE(same_color(intro.first()->color(), QuilStyle::MUTED));
    struct Case {
        const char* label;
        bool open;
        const char* button;
    };
    // At level 40 only the first slot, from level 30, is open; a locked slot shows its level in
    // place of its content and has no button. Slot 1 is chosen from the start, so its button
    // already reads "Đang chọn".
    const Case cases[] = {{"Ô 1 (Lv30): Kim Cang Bất Hoại Quyết", true, "Đang chọn"},
                          {"Ô 2 (Lv50): Khóa — mở ở Lv50", false, nullptr},
                          {"Ô 3 (Lv90): Khóa — mở ở Lv90", false, nullptr}};
    const std::vector<Row> all = rows();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Row 0 is the introductory paragraph, so slot i is row 1 + i.
        const Row& r = all[1 + i];
        EXPECT_EQ(r.title(), cases[i].label);
        EXPECT_TRUE(same_color(r.first()->color(), cases[i].open ? QuilStyle::GOLD : QuilStyle::MUTED)) << i;
        EXPECT_EQ(r.buttons.size(), cases[i].button ? 1u : 0u) << i;
        if (cases[i].button) {
            EXPECT_EQ(r.buttons[0]->text(), cases[i].button);
        }
        const auto* card = dynamic_cast<const eng::Panel*>(r.node);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(same_color(card->style().bg, i == 0 ? QuilCongphapPage::SLOT_CHOSEN_BG : QuilCongphapPage::SLOT_BG));
    }
}

TEST_F(Pages, ChoosingASlotMovesTheChoiceAndSendsNothing) {
    // Level 60 opens slots 1 and 2, so slot 2 can be chosen while slot 3 stays locked.
    open("congphap", book_state(60, {nullptr, "cp_missing", nullptr}, Json::object()));
    EXPECT_EQ(row("Ô 2").title(), "Ô 2 (Lv50): Trống") << "an id that is not a book";
    tap(*row("Ô 2").button("Chọn ô này"));
    // The choice is kept by the host as a zero-based index, so slot 2 on screen is 1 here.
    EXPECT_EQ(panels->_cp_slot, 1);
    EXPECT_NE(row("Ô 2").button("Đang chọn"), nullptr);
    EXPECT_NE(row("Ô 1").button("Chọn ô này"), nullptr);
    // Choosing a slot is a matter of the display alone; a record is sent only when a book is
    // learned.
    EXPECT_TRUE(emitted.empty());
    panels->close();
    panels->open_panel("congphap");
    frame();
    EXPECT_NE(row("Ô 2").button("Đang chọn"), nullptr) << "the choice outlives closing";
}

TEST_F(Pages, BookRowsOfferLearningOnlyWhenItCanHappen) {
    // Kim Cang has only a grade and still counts as owned; Thanh Phong Bộ is left out to serve as
    // the book that is not owned.
    const Json owned{{"cp_huyet_sat", {{"grade", 2}, {"tang", 4}}}, {"cp_kim_cang", {{"grade", 0}}}};
    struct Case {
        const char* what;
        int level, chosen;
        Json slots;
        const char* kim_cang;    // what the right of its row holds: a button's text, "Đã học" or ""
        const char* huyet_sat;
    };
    // A learn button needs three things at once: the chosen slot is open at this level, the book
    // is owned, and it is not yet in a slot. At level 40 with slot 2 chosen no button appears
    // although slot 1 is open. An occupied slot can still be learned into: slot 3 holds Kim Cang,
    // yet Huyết Sát Công offers "Học vào ô 3".
    const Case cases[] = {
        {"level 40, slot 1", 40, 0, Json::array(), "Học vào ô 1", "Học vào ô 1"},
        {"level 40, slot 2 still locked", 40, 1, Json::array(), "", ""},
        {"level 50, slot 2", 50, 1, Json::array(), "Học vào ô 2", "Học vào ô 2"},
        {"learned in slot 3, slot 1 chosen", 99, 0, {nullptr, nullptr, "cp_kim_cang"}, "Đã học", "Học vào ô 1"},
        {"learned, its own slot chosen", 99, 2, {nullptr, nullptr, "cp_kim_cang"}, "Đã học", "Học vào ô 3"},
        {"level 20: no slot open", 20, 0, Json::array(), "", ""},
    };
    for (const Case& c : cases) {
        // Set before opening, because the page's buttons are built from the chosen slot.
        panels->_cp_slot = c.chosen;
        open("congphap", book_state(c.level, c.slots, owned));
        for (const auto& [name, expect] : {std::pair{"Kim Cang Bất Hoại Quyết", c.kim_cang},
                                          std::pair{"Huyết Sát Công", c.huyet_sat}}) {
            const Row r = row(name);
            const bool learned = std::string_view(expect) == "Đã học";
            // "Đã học" is a label and not a button, so for a learned book the expected button text
            // is empty.
            EXPECT_EQ(r.buttons.empty() ? "" : r.buttons[0]->text(), learned ? "" : expect) << c.what << " " << name;
            // Title and body are always the first two labels, so a learned book is recognised by
            // having exactly three with this text last.
            EXPECT_EQ(r.labels.size() == 3 && r.labels[2]->text() == "Đã học", learned) << c.what << " " << name;
            EXPECT_TRUE(same_color(r.first()->color(), learned ? QuilCongphapPage::LEARNED : QuilStyle::GOLD)) << c.what;
        }
        EXPECT_TRUE(row("Thanh Phong Bộ").buttons.empty()) << c.what << ": not owned";
    }
    // Grade 2 at layer 4 scales by 1.2825, so attack 10 gives 12 and crit 0.05 gives 6%. The copy
    // has no "exp", which reads as 0.
    EXPECT_EQ(row("Huyết Sát Công").body(),
              "Lấy sát khí nuôi sức đánh.\nBảo phẩm · tầng 4/10 · EXP 0/919\nCông +12% · Chí mạng +6%");
    EXPECT_EQ(row("Thanh Phong Bộ").body(),
              "Thân nhẹ như gió, đi nhanh và hồi phục nhanh.\nChưa sở hữu — rơi ngẫu nhiên khi giết boss / trong bí cảnh");
    EXPECT_EQ(row("Huyết Sát Công").first()->font_role(), QuilStyle::TITLE_ROLE);

    // The last case left slot 3 chosen or another value behind, so the choice is set again to
    // match the button pressed below.
    panels->_cp_slot = 0;
    open("congphap", book_state(40, Json::array(), owned));
    tap(*row("Huyết Sát Công").button("Học vào ô 1"));
    // The slot here is zero-based, so "Học vào ô 1" sends 0. This differs from assign_skill, where
    // "Gán ô 1" stands for slot 1 because 0 is the main button.
    EXPECT_EQ(emitted, (std::vector<Json>{{{"kind", "congphap_learn"}, {"slot", 0}, {"book", "cp_huyet_sat"}}}));
}

TEST_F(Pages, StatesOfTheWrongShapeShowEmptySlotsAndNoCopies) {
    open("congphap", {{"level", 99}, {"congphap", 7}, {"congphapOwned", Json::array()}});
    EXPECT_EQ(row("Ô 1").title(), "Ô 1 (Lv30): Trống");
    EXPECT_EQ(row("Ô 3").title(), "Ô 3 (Lv90): Trống");
    for (const Row& r : rows()) {
        // With no owned copies no book may offer learning, even though level 99 opens all slots.
        for (const eng::Button* b : r.buttons) EXPECT_EQ(b->text().rfind("Học vào", 0), std::string::npos) << r.title();
    }
    // A state that is a list has no level to read, so it counts as below 30 and even the first
    // slot is locked.
    open("congphap", Json::array({1, 2}));  // not even a record
    EXPECT_EQ(row("Ô 1").title(), "Ô 1 (Lv30): Khóa — mở ở Lv30");
}

}  // namespace
