#pragma once
// Short page texts from a printf format of ours and numbers, checked by the compiler.
#include <string>

std::string panel_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
