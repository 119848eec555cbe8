// The metering screens of the meters area.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <QList>

class cChannelStripWithMeters;

class cParentMeteringForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cParentMeteringForm(const cControlData &controlData, QWidget *parent);

    const QList<cChannelStripWithMeters *> &GetStrips() const { return mStrips; }

private:
    QList<cChannelStripWithMeters *> mStrips;
};
