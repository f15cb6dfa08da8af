#pragma once
// The lines the opening story writes itself, by key: the arrival narration in the village and
// the cave, the first-level ceremony, and the interact prompt's fixed texts. Quest texts come
// from the game data document instead.
#include <string_view>

namespace QuilStoryLines {

// ---- arrival narration (village at step 0, cave at step 1) ------------------------------------
inline constexpr std::string_view ARRIVAL_VILLAGE_RAIN =
    "Đêm ấy mưa như trút nước. Một luồng sáng lạ từ trên trời ập xuống, nuốt chửng mọi thứ quanh ngươi…";
inline constexpr std::string_view ARRIVAL_VILLAGE_WAKE =
    "Khi tỉnh lại, ngươi nằm ở bìa một khu rừng xa lạ: không điện thoại, không đường về. Dưới chân núi "
    "có một thôn nhỏ nghèo nàn — Hứa Gia Thôn, nơi góc khuất của Lạc Nguyên Giới.";
inline constexpr std::string_view ARRIVAL_CAVE =
    "Hang động sau thôn tối om. Bên bàn đá, một bộ hài cốt ngồi xếp bằng; dưới lòng đất có một hơi thở "
    "mơ hồ, như đang gọi tên ngươi.";
/** Quest 1's giver when the document names none. */
inline constexpr std::string_view FIRST_GIVER = "Hứa Thủ Nguyên";

// ---- the first cultivation level -------------------------------------------------------------
inline constexpr std::string_view CEREMONY_TITLE = "Luyện Khí tầng 1";
inline constexpr std::string_view CEREMONY_SUB = "Ấn Cửu Nhãn in trên lòng bàn tay · Học được Phá Tức Quyền";
inline constexpr std::string_view CEREMONY_SEAL =
    "Trên lòng bàn tay ngươi hiện lên một ấn ký mờ nhạt. Là nó kéo ngươi đến thế giới này, hay nó vẫn "
    "đợi ngươi ở đây? Hãy mang công pháp về đình làng gặp trưởng thôn — và đừng để ai thấy ấn ký này.";

// ---- the interact prompt ---------------------------------------------------------------------
inline constexpr std::string_view TALK_PREFIX = "Nói chuyện: ";
/** A quest point's title when the quest has none. */
inline constexpr std::string_view EXPLORE = "Khám phá";
inline constexpr std::string_view TRIAL_OFFER = "Đại hội chiêu đệ tử — Thí luyện Tâm · Lực · Duyên";
/** A character's name when it has none. */
inline constexpr std::string_view NO_NAME = "NPC";

}  // namespace QuilStoryLines
