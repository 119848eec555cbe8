/*
 * Forwards a signal chosen at run time to the handler as a request for one fixed form index; the
 * wrapper lives as a child of the widget it listens to.
 */
#include "QVTQtGUIComponents/ChangeMenuLayerWrapper.h"

#include "QVTQtGUIComponents/MenuHandlerBase.h"

#include <QWidget>

cChangeMenuLayerWrapper::cChangeMenuLayerWrapper(QWidget *source, const char *signal, unsigned char formIndex,
                                                 cMenuHandlerBase *handler)
    : QObject(source), mSource(source), mFormIndex(formIndex), mHandler(handler)
{
    Connect(signal);
}

cChangeMenuLayerWrapper::~cChangeMenuLayerWrapper()
{
    Disconnect();
}

void cChangeMenuLayerWrapper::Connect(const char *signal)
{
    if (mSource != nullptr && signal != nullptr)
        connect(mSource, signal, this, SLOT(ChangeLayerNow()));
}

void cChangeMenuLayerWrapper::Disconnect()
{
    if (mSource != nullptr)
        disconnect(mSource, nullptr, this, nullptr);
}

void cChangeMenuLayerWrapper::ChangeLayerNow()
{
    if (mHandler != nullptr)
        mHandler->RequestFormChange(mFormIndex);
}
