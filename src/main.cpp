#include <cstdio>

#include "engine/platform/window.h"

int main(int, char**) {
    auto window = eng::Window::create({});
    return window ? 0 : 1;
}
