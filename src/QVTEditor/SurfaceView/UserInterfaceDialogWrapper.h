// A placeholder item of the editor's main scene that keeps the real
// touch-screen widget placed over its own area, raised while it is shown
// and lowered while it is hidden. Inert while the touch screen runs in a
// window of its own. GUI thread.
#pragma once

#include <QQuickItem>

class QWidget;

class cUserInterfaceDialogWrapper : public QQuickItem
{
    Q_OBJECT
public:
    explicit cUserInterfaceDialogWrapper(QQuickItem *parent = nullptr);

    // The touch-screen widget, or null in windowed mode or without one.
    static QWidget *GetUserInterfaceDialogIfNotWindowed();

    // Windowed mode only: shows the touch-screen window (full screen when
    // the main window is) and raises it.
    Q_INVOKABLE void showWindowedTouchScreen();

public slots:
    void VisibilityChanged();
    void windowGeometryChanged();
};
