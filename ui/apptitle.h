#pragma once
// The application title: the taskbar entry and the caption of the message boxes.

#include <QString>

QString ApplicationTitle();
