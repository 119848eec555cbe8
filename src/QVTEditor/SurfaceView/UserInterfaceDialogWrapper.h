// A placeholder item of the editor's main scene that keeps the real
// touch-screen widget placed over its own area, raised while it is shown
// and lowered while it is hidden. Lowered, the widget lies under the main
// scene where nobody sees it, and its updates are blocked: in a window
// that holds Qt Quick views every repaint of a widget, and every frame of
// the touch screen's own views (its clock's every second), has the whole
// window composed again, which a software rasteriser draws in full. The
// picture of the touch screen grabs it through Grab(), which lifts the
// block for the grab only. Inert while the touch screen runs in a window
// of its own. GUI thread.
#pragma once

#include <QPixmap>
#include <QQuickItem>

class QWidget;

class cUserInterfaceDialogWrapper : public QQuickItem
{
    Q_OBJECT
public:
    explicit cUserInterfaceDialogWrapper(QQuickItem *parent = nullptr);

    // The touch-screen widget, or null in windowed mode or without one.
    static QWidget *GetUserInterfaceDialogIfNotWindowed();

    // A picture of the whole widget with its children, as QWidget::grab()
    // takes it unblocked, while the widget's own block holds its updates; a
    // child that blocked its updates itself stays out. The block is back on
    // afterwards, with no repaint scheduled.
    static QPixmap Grab(QWidget *dialog);

    // Windowed mode only: shows the touch-screen window (full screen when
    // the main window is) and raises it.
    Q_INVOKABLE void showWindowedTouchScreen();

public slots:
    void VisibilityChanged();
    void windowGeometryChanged();
};
