#pragma once

#include <QString>

class QQuickWindow;

// With TW_SCREENSHOTS set to a folder, saves the window there as <name>.png (run under Xvfb with
// QT_QPA_PLATFORM=xcb to see the real window). Without it, does nothing and reports success.
bool saveScreenshot(QQuickWindow* window, const QString& name);
