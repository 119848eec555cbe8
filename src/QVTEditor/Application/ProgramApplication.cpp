/*
 * Steps into Qt's merging of posted events for one case, layout requests to hidden widgets, and
 * passes the rest on.
 */
#include "QVTEditor/Application/ProgramApplication.h"

#include <QEvent>
#include <QWidget>

cProgramApplication::cProgramApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool cProgramApplication::compressEvent(QEvent *event, QObject *receiver, QPostEventList *posted)
{
    // The receiver can be any QObject, so isWidgetType() has to be tested before the cast.
    // Returning false tells Qt to queue the event separately.
    if (event->type() == QEvent::LayoutRequest && receiver->isWidgetType() &&
        !static_cast<QWidget *>(receiver)->isVisible())
        return false;
    return QApplication::compressEvent(event, receiver, posted);
}
