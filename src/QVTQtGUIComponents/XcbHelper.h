// Window-system helpers. On the desktop only window activation does
// anything; the rest keeps callers the same as on a console's display.
#pragma once

class QWidget;

class cXcbHelper
{
public:
    cXcbHelper() = delete;
    // GUI thread. Activates the widget's top-level window.
    static void ActivateWindow(QWidget *widget);
    static void SetPrimaryXcbOutput() {}
};

class XCursorUtils
{
public:
    XCursorUtils() = delete;
    static void UpdateCursors(bool, const char *) {}
    static void HideTouchScreenCursors(const char *) {}
    static void UpdateMouseCursors(bool, const char *) {}
    static void ShowTouchScreenCursors(bool, const char *) {}
};
