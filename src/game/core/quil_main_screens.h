#pragma once
// The account screens and the centre banner as the dispatcher sees them: showing and hiding the
// login and creation screens, the status line and the banner.
#include "game/core/ports.h"
#include "game/core/quil_main.h"

class QuilMain::AccountScreens : public QuilScreensPort {
public:
    explicit AccountScreens(QuilMain& main) : _main(main) {}

    void show_login() override;
    void hide_login() override;
    void show_create() override;
    void hide_create() override;
    /** The login status line; also the creation screen's own line while that screen is up. */
    void set_login_status(std::string_view text) override;
    void show_banner(std::string_view text, std::string_view sub, double dur) override;

private:
    QuilMain& _main;
};
