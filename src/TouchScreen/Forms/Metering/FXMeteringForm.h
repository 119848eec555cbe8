// The "FX" page of the metering screen: the FX sends' strips over the FX
// returns' strips, each shown while its FX unit uses that send or return.
// FX strips meter their channels' own main meter points.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

class QHBoxLayout;
class cChannelStripWithMeters;
class cStripLayoutManager;
class cStyledPanel;

class cFXMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cFXMeteringForm(const cControlData &controlData, QWidget *parent);
    ~cFXMeteringForm() override;

    cStripLayoutManager *GetStripLayout() const { return mStripLayout; }
    const QList<cChannelStripWithMeters *> &GetStrips() const { return mStrips; }

public slots:
    void MixerConfigurationChanged();

private:
    void Cleanup();
    void CreateStrips();

    cStyledPanel *mPanel = nullptr;
    QHBoxLayout *mPanelLayout = nullptr;
    cStripLayoutManager *mStripLayout = nullptr;
    QList<cChannelStripWithMeters *> mStrips;
};
