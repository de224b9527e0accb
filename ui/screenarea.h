#pragma once
// Where the window sits: the screen it centres on and maximises to, the strip a taskbar covers,
// and the rounded shape of the borderless window.

#include <QRect>
#include <QRegion>

#include <cstdint>
#include <optional>

// The screen and the part of it that panels leave free. Normally the primary screen's; tests put
// in others.
struct ScreenArea {
    QRect screen;
    QRect available;
};
ScreenArea CurrentScreenArea();
void SetScreenAreaOverride(std::optional<ScreenArea> area);

// Height of the strip that a taskbar covers along the bottom edge of the screen; 0 when there is
// none there.
int32_t GetTaskbarHeight();

// The rounded window shape: the rectangle with each corner cut by an ellipse of the given size.
QRegion RoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight);
