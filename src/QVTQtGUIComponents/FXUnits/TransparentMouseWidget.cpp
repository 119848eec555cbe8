#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"

#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>

cTransparentMouseWidget::cTransparentMouseWidget(QWidget *parent) : QWidget(parent)
{
    cUIUtility::SetTransparent(this);
}

cTransparentMouseWidget::~cTransparentMouseWidget() = default;

// A plain QWidget ignores presses and releases, so Qt hands the left-button
// ones on to the parent once they are reported. A left double click takes
// the place of the second press and reports nothing.
bool cTransparentMouseWidget::event(QEvent *event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Moves carry no button: they end here with every other button.
        if (mouse->button() != Qt::LeftButton)
            return true;
        if (event->type() == QEvent::MouseButtonPress)
            emit Pressed();
        else if (event->type() == QEvent::MouseButtonRelease)
            emit Released();
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}
