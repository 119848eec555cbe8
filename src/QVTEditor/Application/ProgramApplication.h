// The program's Qt application object.
#pragma once

#include <QApplication>

class cProgramApplication : public QApplication
{
public:
    cProgramApplication(int &argc, char **argv);

protected:
    // Qt merges an event posted to an object that has events waiting with
    // the one already queued, by walking the thread's whole queue. While the
    // screens are built the queue holds a polish request for every widget
    // made, and every layout made asks its widget for a layout: the walks
    // made the build's time grow with the square of its widgets. A layout
    // request to a hidden widget is queued as it is instead; on delivery a
    // hidden widget's layout does nothing, and the layout runs once when the
    // widget is shown. Every other event is merged as Qt does.
    bool compressEvent(QEvent *event, QObject *receiver, QPostEventList *posted) override;
};
