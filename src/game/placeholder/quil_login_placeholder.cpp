#include "game/placeholder/quil_login_placeholder.h"

#include "engine/render/canvas.h"
#include "engine/scene/viewport.h"

void QuilLoginPlaceholder::set_status(std::string_view text) {
    _status = std::string(text);
    queue_redraw();
}

void QuilLoginPlaceholder::draw(eng::Canvas& canvas) {
    const eng::Vec2 size = eng::Viewport::BASE_CANVAS;
    const eng::Rect2 full{0, 0, size.x, size.y};
    canvas.rect(full, {0.16f, 0.09f, 0.05f, 1.0f});
    canvas.rect(full, {0.1f, 0.05f, 0.02f, 0.28f});
    canvas.rect(full, {0.005f, 0.075f, 0.09f, 0.2f});
    const eng::Color gold{1.0f, 0.84f, 0.5f, 1.0f};
    canvas.text({0, 76}, {size.x * 0.5f - 200.0f, 130.0f}, "Quillmere", gold, 3.0f, {0.1f, 0.05f, 0.02f, 1.0f});
    const eng::Rect2 panel{size.x * 0.5f - 250.0f, 160.0f, 500.0f, 520.0f};
    canvas.rect(panel, {0.08f, 0.05f, 0.04f, 0.85f});
    canvas.rect(panel, gold, eng::RectStyle::Outline, 2.0f);
    canvas.text({0, 34}, {panel.x + 170.0f, panel.y + 60.0f}, "Đăng nhập", gold);
    canvas.text({0, 18}, {panel.x + 30.0f, panel.y + panel.h - 40.0f}, _status, {0.95f, 0.9f, 0.8f, 1.0f});
}
