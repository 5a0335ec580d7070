// The main window on screens of every size: it opens at its designed size where that fits, and the
// left panel scrolls where the window is lower than the panel.
#pragma once

class QScrollArea;
class QWidget;

namespace quaternionen {

// Centres the window on its screen, or maximises it where its size and a title bar do not fit the
// screen's free area, so that every control stays within reach.
void PlaceOnScreen(QWidget& window);

// The panel inside the area keeps its width and its controls their places. Where the area is lower
// than the panel, the area scrolls it, widened by its scroll bar, and scrolls to the control that
// takes the keyboard focus.
void ScrollPanelWithFocus(QScrollArea& area);

}  // namespace quaternionen
