#pragma once
// A label whose text is colour markup (see markup.h): it wraps and sizes like a Label, and
// draws each stretch in its own colour.
#include "engine/ui/label.h"
#include "engine/ui/markup.h"

namespace eng {

class RichLabel : public Label {
public:
    explicit RichLabel(std::string name = {}) : Label({}, std::move(name)) {}

    /** Replaces the markup; colour-less stretches take the label's colour. */
    void set_markup(std::string_view markup);
    const std::string& markup() const { return _markup; }
    /** Adds one line of markup under the others. */
    void append_line(std::string_view markup);
    const std::vector<ColorSpan>& spans() const { return _parsed.spans; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::string _markup;
    MarkupText _parsed;
};

}  // namespace eng
