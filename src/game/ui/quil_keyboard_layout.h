#pragma once
// The on-screen keyboard's pages as data: rows of keys, top to bottom, for a page and the shift.
// The keyboard turns each key into a button; nothing here draws or touches a field.
#include <string>
#include <string_view>
#include <vector>

enum class QuilKeyPage { Abc, Sym, Vn };
/** Whether the letters of the "abc" page are upper case. */
enum class QuilShift { Off, On };

enum class QuilKeyAction {
    Type,       /**< types `text` */
    Shift,      /**< toggles the one-shot shift */
    Backspace,  /**< removes the code point before the caret */
    Page,       /**< goes to `page` */
    System,     /**< hands the field over to the system's keyboard */
    Done,       /**< submits the field and closes */
};

struct QuilKey {
    std::string label;                     /**< what the key shows */
    QuilKeyAction action = QuilKeyAction::Type;
    std::string text;                      /**< typed text (Type keys): what the label shows */
    QuilKeyPage page = QuilKeyPage::Abc;   /**< target of a Page key */
    float stretch = 1.0f;                  /**< share of the row's width */
    bool accent = false;                   /**< drawn with the accent face */
};

using QuilKeyRow = std::vector<QuilKey>;

class QuilKeyboardLayout {
public:
    QuilKeyboardLayout() = delete;

    /** The 67 letters of the Vietnamese page: the five toned forms of each vowel, then the plain
     *  marked letters; all lower case, each one precomposed code point. */
    static constexpr std::string_view VN_CHARS =
        "áàảãạắằẳẵặấầẩẫậéèẻẽẹếềểễệíìỉĩịóòỏõọốồổỗộớờởỡợúùủũụứừửữựýỳỷỹỵđăâêôơư";
    /** Letters per row of the Vietnamese page. */
    static constexpr size_t VN_ROW = 14;

    /** Every row of a page, top to bottom; shift upper-cases the letters of the "abc" page. */
    static std::vector<QuilKeyRow> rows(QuilKeyPage page, QuilShift shift);
};
