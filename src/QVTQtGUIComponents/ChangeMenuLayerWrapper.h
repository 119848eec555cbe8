// Turns a widget's signal into a form change of a menu handler: the handler
// asks its shown form first.
#pragma once

#include <QObject>

class cMenuHandlerBase;

class cChangeMenuLayerWrapper : public QObject
{
    Q_OBJECT
public:
    // GUI thread, all of it. The source is the wrapper's Qt parent; the
    // signal is in Qt's string form (SIGNAL(...)).
    cChangeMenuLayerWrapper(QWidget *source, const char *signal, unsigned char formIndex, cMenuHandlerBase *handler);
    ~cChangeMenuLayerWrapper() override;

    // One more signal of the same source.
    void Connect(const char *signal);
    // Removes every connection from the source to the wrapper.
    void Disconnect();

public slots:
    void ChangeLayerNow();

private:
    QWidget *mSource;
    unsigned char mFormIndex;
    cMenuHandlerBase *mHandler;
};
