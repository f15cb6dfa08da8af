#pragma once
// Where the desktop window goes: the 1280x720 base canvas scaled by the largest factor that fits
// the usable screen area less a margin for the title bar and borders, within 0.45..0.92, and
// centred in that area. A pure value calculation, so the sizes can be checked without a screen.

/** A whole-number rectangle: physical pixels for the screen, logical units for the window. */
struct QuilWindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const QuilWindowRect&) const = default;
};

class QuilWindowFit {
public:
    static constexpr double BASE_W = 1280.0;    /**< base canvas, logical units */
    static constexpr double BASE_H = 720.0;
    static constexpr double MARGIN_W = 24.0;    /**< room left for the window frame, logical units */
    static constexpr double MARGIN_H = 56.0;
    static constexpr double MIN_FACTOR = 0.45;
    static constexpr double MAX_FACTOR = 0.92;

    /**
     * usable_px: the usable area of the screen holding the window, physical pixels; scale: the
     * screen's scale factor (below 1, or not finite, counts as 1). The result is in logical units.
     */
    static QuilWindowRect place(const QuilWindowRect& usable_px, double scale);
    /** The canvas factor for a logical usable size. */
    static double factor(double logical_w, double logical_h);
};
