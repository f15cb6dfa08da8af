// The login screen's form as the sign-in reads it.
#include "game/core/quil_main.h"
#include "game/placeholder/quil_login_placeholder.h"

std::string QuilMain::_form_user() const { return _login_screen->user_text; }
std::string QuilMain::_form_pass() const { return _login_screen->pass_text; }
bool QuilMain::_form_remember() const { return _login_screen->remember; }
std::string QuilMain::_form_server() const { return _login_screen->server_text; }
void QuilMain::_show_status_line() {}
