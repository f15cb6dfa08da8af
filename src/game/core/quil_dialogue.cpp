// The one conversation queue and the first-level ceremony.
#include "game/core/quil_dialogue.h"

#include <iterator>
#include <utility>

#include "game/core/quil_main.h"
#include "game/core/quil_story_lines.h"

void QuilDialogue::_show_dialogue(std::vector<QuilDialogueLine> lines, Done done) {
    // Queue and completion are both replaced before anything is shown. With three lines the first
    // appears at once, two stay queued, and the third call to _dialogue_next_line after that runs
    // the completion.
    _dialogue_queue.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    _dialogue_done = std::move(done);
    _dialogue_next_line();
}

void QuilDialogue::_dialogue_next_line() {
    if (_dialogue_queue.empty()) {
        _main.hud->hide_dialogue();
        // Running a local copy lets the completion assign _dialogue_done through _show_dialogue
        // without destroying the function being executed.
        Done done = std::exchange(_dialogue_done, nullptr);
        if (done) done();
        return;
    }
    // The line is moved out first because pop_front destroys the element whose texts the HUD is
    // about to be given.
    const QuilDialogueLine line = std::move(_dialogue_queue.front());
    _dialogue_queue.pop_front();
    _main.hud->show_dialogue(line.speaker, line.text);
}

void QuilDialogue::_dialogue_advance() {
    // A hidden box has nothing to go on with: Esc left its conversation behind.
    if (!_main.hud->dialogue_open()) return;
    if (_main.hud->dialogue_typing()) {
        _main.hud->dialogue_finish_typing();
        return;
    }
    _dialogue_next_line();
}

void QuilDialogue::_dialogue_close() {
    _main.hud->hide_dialogue();
    _dialogue_queue.clear();
    _dialogue_done = nullptr;
}

void QuilDialogue::_cultivation_ceremony() {
    namespace L = QuilStoryLines;
    _main.show_banner(L::CEREMONY_TITLE, L::CEREMONY_SUB);
    _main._ceremony_t = CEREMONY_T;
    _main.casting._spawn_self_fx("levelup");
    // No completion is passed, so a conversation still open is replaced and its own completion
    // never runs.
    _show_dialogue({{"", std::string(L::CEREMONY_SEAL)}});
}
