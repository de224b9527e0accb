#include "screenarea.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
std::optional<ScreenArea> g_screenOverride;
} // namespace

ScreenArea CurrentScreenArea()
{
    if (g_screenOverride)
        return *g_screenOverride;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {screen->geometry(), screen->availableGeometry()};
    return {};
}

void SetScreenAreaOverride(std::optional<ScreenArea> area)
{
    g_screenOverride = area;
}

int32_t GetTaskbarHeight()
{
    const ScreenArea area = CurrentScreenArea();
    if (!area.available.isValid())
        return 0;
    // A panel along the bottom edge ends the free area above the screen's bottom edge; panels at
    // the top, left or right leave that edge where it is.
    const int panelTop = area.available.bottom() + 1 - area.screen.top();
    const int screenHeight = area.screen.height();
    if (panelTop > 0 && panelTop < screenHeight)
        return screenHeight - panelTop;
    return 0;
}

QRegion RoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight)
{
    if (width <= 0 || height <= 0)
        return {};
    ellipseWidth = std::min(ellipseWidth, width);
    ellipseHeight = std::min(ellipseHeight, height);
    if (ellipseWidth < 2 || ellipseHeight < 2)
        return QRegion(0, 0, width, height);
    // A corner pixel stays when its outer corner lies inside the corner ellipse; rows further in
    // than the ellipse's half height are whole.
    const double rx = ellipseWidth / 2.0;
    const double ry = ellipseHeight / 2.0;
    const int cornerRows = static_cast<int>(std::ceil(ry));
    QRegion region(0, cornerRows, width, height - 2 * cornerRows);
    for (int row = 0; row < cornerRows; ++row) {
        const double dy = (ry - row) / ry;
        const double inside = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const int inset = static_cast<int>(std::ceil(rx - inside - 1e-9));
        const int span = width - 2 * inset;
        if (span <= 0)
            continue;
        region += QRect(inset, row, span, 1);
        region += QRect(inset, height - 1 - row, span, 1);
    }
    return region;
}
