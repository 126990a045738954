#pragma once
class QWidget;

// Moves the widget with the mouse from the cursor's position now until the
// next button release, as a window follows its dragged title bar.
void StartUnitDrag(QWidget& unit);
