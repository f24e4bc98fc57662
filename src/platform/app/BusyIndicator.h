#pragma once
// The spinner drawn over everything while the game says it is busy (a level loading).

namespace rs {

class Canvas;

// `seconds` of real time turn the spinner; it keeps turning while the game stands still.
void drawBusyIndicator(Canvas& canvas, double seconds);

}  // namespace rs
