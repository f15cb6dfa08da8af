/*
 * Forwards the dispatcher's screen calls to the controller's own login and creation widgets and
 * its banner, keeping no state besides the reference to that controller.
 */
#include "game/core/quil_main_screens.h"

#include "engine/ui/control.h"
#include "engine/ui/label.h"

void QuilMain::AccountScreens::show_login() { _main._login_screen->show(); }
void QuilMain::AccountScreens::hide_login() { _main._login_screen->hide(); }

void QuilMain::AccountScreens::show_create() {
    // Cleared before showing, so a message from an earlier attempt does not reappear.
    _main._create_status->set_text("");
    _main._create_screen->show();
}

void QuilMain::AccountScreens::hide_create() { _main._create_screen->hide(); }

void QuilMain::AccountScreens::set_login_status(std::string_view text) {
    _main._login_status->set_text(std::string(text));
    if (_main._create_screen->visible()) _main._create_status->set_text(std::string(text));
}

void QuilMain::AccountScreens::show_banner(std::string_view text, std::string_view sub, double dur) {
    _main._put_banner(text, sub, dur);
}
