/*
 * Records the path of the Tab key through a window as names, rectangles and pages, then judges
 * that list without the window. Rectangles are in window coordinates, so controls with different
 * parents compare directly.
 */
#include "tests/support/ui/TabOrder.h"

#include <QStackedWidget>

namespace {

// More than any window here has controls, so that a chain that never closes still ends.
constexpr size_t kMostStops = 200;

// Climbs to the ancestor that sits directly in a QStackedWidget; with nested stacks the innermost
// page wins.
const QWidget* PageOf(const QWidget& control) {
    for (const QWidget* widget = &control; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(widget->parentWidget()))
            return widget;
    }
    return nullptr;
}

// Below means past the centre, not past the bottom: after a control spanning y 0 to 19, centre 9,
// one that starts at 10 follows wherever it lies horizontally.
bool Follows(const QRect& before, const QRect& after) {
    const bool below = after.top() > before.center().y();
    const bool oneLine = after.top() <= before.bottom() && before.top() <= after.bottom();
    const bool nextColumn = after.left() >= before.right();
    return below || (oneLine && after.left() > before.left()) || nextColumn;
}

}  // namespace

std::vector<TabStop> WalkTabs(Screen& screen) {
    std::vector<TabStop> stops;
    QWidget& window = screen.Top();
    const QWidget* const start = window.focusWidget();
    for (const QWidget* current = start; current && stops.size() < kMostStops;) {
        stops.push_back({DeQt(current->objectName()), QRect(current->mapTo(&window, QPoint(0, 0)), current->size()),
                         PageOf(*current)});
        screen.Press(Qt::Key_Tab);
        current = window.focusWidget();
        // Leaves before the starting control is listed twice.
        if (current == start)
            break;
    }
    return stops;
}

testing::AssertionResult InReadingOrder(const std::vector<TabStop>& stops) {
    for (size_t i = 1; i < stops.size(); ++i) {
        if (stops[i].page != stops[i - 1].page)
            continue;
        if (!Follows(stops[i - 1].place, stops[i].place))
            return testing::AssertionFailure()
                   << "Tab goes from " << stops[i - 1].name << " to " << stops[i].name << ", which lies before it";
    }
    return testing::AssertionSuccess();
}
