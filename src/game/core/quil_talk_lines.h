/*
 * Supplies fixed speaker names and lines that QuilTalk copies into conversations, and short hints
 * and a notice that go to the HUD as toasts. The views point at string literals, which live as
 * long as the program, so they can be passed around freely. Nothing is filled in at run time, so a
 * text that mentions a game rule, such as the level for the trial, has to be edited by hand when
 * that rule changes.
 */
#pragma once
// The lines the talks write themselves, by key: the characters' remarks, the elder's invitations,
// the chief's farewell. Lines that quest records and the daily dialogue carry come from the game
// data document instead.
#include <string_view>

namespace QuilTalkLines {

// ---- hints ------------------------------------------------------------------------------------
inline constexpr std::string_view WALK_TO_NPC = "Hãy dùng cần điều hướng đi lại gần để nói chuyện.";
// Shown when a tapped spot lies farther away than QuilTalk::SPOT_REACH.
inline constexpr std::string_view WALK_TO_SPOT = "Hãy dùng cần điều hướng đi đến điểm nhiệm vụ.";

// ---- the recruiting elder ---------------------------------------------------------------------
inline constexpr std::string_view ELDER = "Hà Rirez Tùng";
// First of the two invitation lines, spoken on the assembly map to a player without a sect who has
// the level and has not finished the trial.
inline constexpr std::string_view ELDER_TRIAL_OPEN =
    "Đăng Tiên Đài đã mở. Ba đợt yêu thú, sau cùng là thú hộ đài — vượt qua được, ba đại tông môn sẽ "
    "tranh nhau thu nhận ngươi.";
// Last line before the trial: reading past it sends the start request, so it has to end as the
// question the player is answering.
inline constexpr std::string_view ELDER_TRIAL_READY =
    "Có ngã xuống cũng chẳng sao, cứ đứng dậy mà đánh lại từ đầu. Thế nào, ngươi đã sẵn sàng chưa?";
// Opens the elder's two-line talk in town, which is the same for every level and sect.
inline constexpr std::string_view ELDER_TOWN_OMEN =
    "Ngươi là kẻ lạ từ hang của vị tán tu gần Hứa Gia Thôn bước ra, phải không? Cả trấn còn đang bàn về "
    "điềm lạ đêm ấy.";
// The level is written out here and in ELDER_ELSEWHERE, while the check uses
// QuilDialogue::TRIAL_LEVEL. All three have to agree.
inline constexpr std::string_view ELDER_TOWN_RECRUIT =
    "Trấn này là chỗ dừng chân của người tu hành trẻ. Tu luyện đến Luyện Khí tầng 9 rồi lên Đăng Tiên Đài "
    "dự đại hội chiêu mộ: ba tông môn, hai nhánh binh khí, và một hệ ngũ hành tùy ngươi chọn.";
// Also the answer on the assembly map when the player's level is too low or a sect is already
// joined.
inline constexpr std::string_view ELDER_ELSEWHERE = "Tu luyện đến Luyện Khí tầng 9 rồi hãy lên Đăng Tiên Đài.";
inline constexpr std::string_view TRIAL_STARTED = "Thí luyện bắt đầu!";

// ---- characters with a line of their own ------------------------------------------------------
inline constexpr std::string_view CHIEF = "Hứa Thủ Nguyên";
// Said when no opening quest is current; until then the chief describes the task at hand.
inline constexpr std::string_view CHIEF_FAREWELL =
    "Hứa Gia Thôn là mái nhà đầu tiên của ngươi ở thế giới này. Đi xa rồi nhớ quay về, và đừng quên vì sao "
    "thôn ta nghèo.";
inline constexpr std::string_view LUC_DANG = "Lục Đăng";
// Used while story_step is below 20; from 20 on the thanks below take its place.
inline constexpr std::string_view LUC_DANG_LAMP = "Ngọn đèn của ta vẫn còn cháy. Ngươi cũng giữ cho kỹ ngọn đèn của mình.";
inline constexpr std::string_view LUC_DANG_THANKS = "Đa tạ ngươi đã mang ngọn đèn ấy trở về.";
inline constexpr std::string_view LAO_UC = "Úc Văn Uyên";
inline constexpr std::string_view LAO_UC_REGISTER =
    "Sổ phi thăng ghi chín mươi chín cái tên. Thiếu một tên — đừng hỏi ta vì sao.";
inline constexpr std::string_view TO_HOANG = "Tô Hoàng";
inline constexpr std::string_view TO_HOANG_MARKET =
    "Đan dược ở chợ đầm rẻ là vì người bán không hỏi hàng từ đâu ra. Ngươi cũng đừng hỏi.";

// ---- the villagers' remarks (narration) -------------------------------------------------------
inline constexpr std::string_view WOODCUTTER =
    "Ngươi là người mới mà trưởng thôn cưu mang đấy à? Cẩn thận lũ khỉ trong rừng, chúng hay giật củi lắm.";
inline constexpr std::string_view HUNTER =
    "Ngươi tỉnh dậy ở bìa rừng phải không? Heo rừng phía đông khu rừng dữ lắm, đừng đi một mình.";
inline constexpr std::string_view CHILD_F =
    "Anh chị hái giúp em mấy bông hoa bên giếng nhé! Ở quê anh chị có giếng không?";
inline constexpr std::string_view OLD_WOMAN =
    "Bảy mươi năm ở thôn này, già chưa thấy ai thành tiên, cũng chưa thấy ai từ trên trời rơi xuống như "
    "ngươi.";
// The fallback for any character id that _talk_by_id does not recognise.
inline constexpr std::string_view VILLAGER = "Thôn ta nghèo, nhưng người trong thôn thì ấm lòng lắm.";

}  // namespace QuilTalkLines
