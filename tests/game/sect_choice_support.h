#pragma once
// The sect choice screen on the style kit's interface, with the packaged pictures on the null
// renderer (the character pictures through the world's strip cache) and a record of what it emitted.
// Cards and buttons are found by their texts and pressed through the real input router.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs_test_docs.h"
#include "game/style_test_support.h"
#include "game/ui/quil_sect_choice.h"
#include "game/world/quil_strips.h"

namespace sect_test {

/** Calls f on every node under n (n excluded), depth first in tree order. */
template <typename F>
void walk(const eng::Node& n, F&& f) {
    for (size_t i = 0; i < n.child_count(); ++i) {
        f(*n.child(i));
        walk(*n.child(i), f);
    }
}

/** Every label's text under n, in tree order. */
inline std::vector<std::string> texts_of(const eng::Node& n) {
    std::vector<std::string> out;
    walk(n, [&](const eng::Node& c) {
        if (auto* l = dynamic_cast<const eng::Label*>(&c)) out.push_back(l->text());
    });
    return out;
}

/** The nodes of type T under n, in tree order. */
template <typename T>
std::vector<const T*> all_of(const eng::Node& n) {
    std::vector<const T*> out;
    walk(n, [&](const eng::Node& c) {
        if (auto* t = dynamic_cast<const T*>(&c)) out.push_back(t);
    });
    return out;
}

/** The label with exactly that text under n; null when none. */
inline const eng::Label* find_label(const eng::Node& n, std::string_view text) {
    for (const eng::Label* l : all_of<eng::Label>(n)) {
        if (l->text() == text) return l;
    }
    return nullptr;
}

/** The card (or panel) that holds the label with that text; null when none. */
inline const eng::Control* find_card(const eng::Node& n, std::string_view text) {
    const eng::Label* l = find_label(n, text);
    return l ? dynamic_cast<const eng::Control*>(l->parent()) : nullptr;
}

inline const eng::Button* find_button(const eng::Node& n, std::string_view text) {
    for (const eng::Button* b : all_of<eng::Button>(n)) {
        if (b->text() == text) return b;
    }
    return nullptr;
}

class SectChoiceFixture : public style_test::StyleFixture {
protected:
    SectChoiceFixture() {
        QuilStyle::use_textures(&textures, eng::Resources::packaged());
        QuilStrips::reset_for_tests();  // strips of an earlier test hold another cache's pictures
        screen = screens->make_child<QuilSectChoice>();
        screen->sect_chosen.connect_forever([this](int s, int b, int e) { emitted.push_back({s, b, e}); });
    }
    ~SectChoiceFixture() override {
        QuilStyle::use_textures(nullptr, eng::Resources(""));
        QuilStrips::reset_for_tests();
        test_defs::use_docs(QUIL_RESOURCE_DIR "/data/defs.json", "");
    }

    void open(std::string_view gender = "m") {
        screen->show_choice(gender);
        frame();
    }
    const eng::Control& canvas() const { return screen->canvas(); }
    /** The label with exactly that text on the canvas; fails the test when there is none. */
    const eng::Label& label(std::string_view text) const {
        const eng::Label* l = find_label(canvas(), text);
        if (!l) ADD_FAILURE() << "no label \"" << text << "\"";
        return l ? *l : missing;
    }
    /** The card whose texts include this one. */
    const eng::Control& card(std::string_view text) const {
        const eng::Control* c = find_card(canvas(), text);
        if (!c) ADD_FAILURE() << "no card with \"" << text << "\"";
        return c ? *c : missing;
    }
    std::vector<std::string> card_texts(std::string_view text) const { return texts_of(card(text)); }
    void press_card(std::string_view text) { tap(card(text)); }
    void press_button(std::string_view text) {
        const eng::Button* b = find_button(canvas(), text);
        if (!b) ADD_FAILURE() << "no button \"" << text << "\"";
        if (b) tap(*b);
    }
    bool has_button(std::string_view text) const { return find_button(canvas(), text) != nullptr; }

    eng::NullRenderer store;
    eng::TextureCache textures{store};
    QuilSectChoice* screen = nullptr;
    std::vector<std::array<int, 3>> emitted;
    eng::Label missing;  /**< handed back when a lookup fails, so the test goes on */
};

}  // namespace sect_test
