#pragma once
// How text sits in its box, shared by the label and the text field.
namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/** The share of the spare width that goes before the text: 0, 0.5 or 1. */
constexpr float align_factor(HAlign h) { return h == HAlign::Left ? 0.0f : h == HAlign::Center ? 0.5f : 1.0f; }

}  // namespace eng
