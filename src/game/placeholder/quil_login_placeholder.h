#pragma once
// Stands in for the login screen until it is built: the account-screen background, the title,
// the heading and the status line, with the form's values kept as plain fields.
#include <string>
#include <string_view>

#include "engine/scene/node.h"

class QuilLoginPlaceholder : public eng::Node {
public:
    static constexpr std::string_view WELCOME = "Chào mừng đạo hữu đến với Quillmere.";

    QuilLoginPlaceholder() : eng::Node("login_screen") {}

    void set_status(std::string_view text);
    const std::string& status() const { return _status; }

    std::string user_text;    /**< the user name field */
    std::string pass_text;    /**< the password field; never drawn */
    std::string server_text;  /**< the server field */
    bool remember = false;    /**< the "Nhớ mật khẩu" check box */

protected:
    void draw(eng::Canvas& canvas) override;

private:
    std::string _status{WELCOME};  /**< the status line */
};
