#pragma once

// The four pictures of the MCU data tree: the AT89C51's pin-outs in its three packages, the
// AT89C2051's pin-out, and a minimum system for each chip.

#include <QImage>
#include <QSize>

namespace artwork {

// The sizes the reference page lays the pictures out for.
inline constexpr QSize kAt89c51PinoutsSize(900, 372);
inline constexpr QSize kAt89c2051PinoutSize(314, 235);
inline constexpr QSize kAt89c51MinimumSystemSize(414, 407);
inline constexpr QSize kAt89c2051MinimumSystemSize(376, 273);

QImage at89c51Pinouts();
QImage at89c2051Pinout();
QImage at89c51MinimumSystem();
QImage at89c2051MinimumSystem();

} // namespace artwork
