#pragma once
// Stands in for the login screen until it is built: a full-screen control over the account
// background with the title, the heading and the status line; the form's values are kept as
// plain fields.
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace eng {
class Label;
}

class QuilLoginPlaceholder : public eng::Control {
public:
    static constexpr std::string_view WELCOME = "Chào mừng đạo hữu đến với Quillmere.";

    QuilLoginPlaceholder();

    /** Adds the title, heading and status line; call after the background is in place. */
    void build();
    void set_status(std::string_view text);
    const std::string& status() const { return _status; }

    std::string user_text;    /**< the user name field */
    std::string pass_text;    /**< the password field; never shown */
    std::string server_text;  /**< the server field */
    bool remember = false;    /**< the "Nhớ mật khẩu" check box */

private:
    std::string _status{WELCOME};    /**< the status line */
    eng::Label* _status_label = nullptr;
};
