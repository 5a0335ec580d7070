// The main window on screens of every size: it opens at its designed size where that fits, the
// left panel scrolls where the window is lower than the panel, and the captions between the fields
// stand on the fields' text line whatever the font and the scale.
#pragma once

class QLabel;
class QLineEdit;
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

// Moves the caption up or down so that its text stands on the baseline of the field's text; its
// left edge and width stay, and it grows where its line would otherwise be cut.
void SitOnFieldBaseline(QLabel& caption, const QLineEdit& field);

}  // namespace quaternionen
