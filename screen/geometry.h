// The plain geometry of the screen: a point and a rectangle in whole pixels (or whole cells,
// where a caller counts in cells).
#pragma once

namespace screen {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle by its two corners, both included, as the drawing primitives take them:
// (x1, y1) is normally the top left and (x2, y2) the bottom right. A line step keeps its two
// ends in one, in drawing order.
struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Rect&) const = default;
};

}  // namespace screen
