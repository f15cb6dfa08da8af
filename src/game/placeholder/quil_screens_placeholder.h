#pragma once
// The account screens' side of the main controller until the real screens are built: the
// login and creation placeholders shown and hidden, the status line set, banners ignored.
#include "engine/scene/node.h"
#include "game/core/ports.h"
#include "game/placeholder/quil_login_placeholder.h"

class QuilScreensPlaceholder : public QuilScreensPort {
public:
    QuilScreensPlaceholder(QuilLoginPlaceholder& login, eng::Node& create) : _login(login), _create(create) {}

    void show_login() override { _login.show(); }
    void hide_login() override { _login.hide(); }
    void show_create() override { _create.show(); }
    void hide_create() override { _create.hide(); }
    void set_login_status(std::string_view text) override { _login.set_status(text); }
    void show_banner(std::string_view, std::string_view, double) override {}

private:
    QuilLoginPlaceholder& _login;
    eng::Node& _create;
};
