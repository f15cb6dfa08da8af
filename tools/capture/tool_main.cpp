// The entry point of one capture tool (CAPTURE_TOOL names its run): the kit's window and scene,
// the program's own arguments, and the tool's exit code.
#include <iostream>

#include "game/core/quil_command_line.h"
#include "interface_tools.h"
#include "world_tools.h"

int main(int argc, char** argv) {
    capture::Kit kit(CAPTURE_TITLE, std::cout, std::cerr);
    if (!kit.ready()) {
        std::cerr << "no window or renderer" << std::endl;
        return 1;
    }
    return capture::CAPTURE_TOOL(kit, QuilCommandLine::from_argv(argc, argv).user_args);
}
