// The PAFL bus option of a soft key: a PAFL number 1 to 10, valid while the
// rack's mixer configuration has that many PAFL buses (a red cross marks an
// invalid one). Following the surface's PAFL number is not offered here:
// its component is built and kept hidden. The number follows the edit once
// the edit has reported it. The owner calls Reset() before first use.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

class cImageWidget;
class cLabeledComponent;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cPAFLChannelSelectForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr UWORD MAXIMUM_PAFL_NUMBER = 10;

    cPAFLChannelSelectForm(const QString &prefix, const cControlData &controlData, QWidget *parent);

    bool GetFollowSurfacePAFL() const { return mFollowSurfacePAFL; }
    // 0-based.
    UBYTE GetSelectedPAFLNumber() const { return mSelectedPAFLNumber; }
    bool IsSelectionValid() const { return mSelectionValid; }
    // Always off: the panel does not offer following.
    void SetFollowSurfacePAFL(bool follow);
    // 0-based; the getter follows when the edit reports it.
    void SetSelectedPAFLNumber(UBYTE number);
    void Reset();

    cValueWidget *GetChannelNumberEdit() const { return mChannelNumberEdit; }
    cImageWidget *GetValidImage() const { return mValidImage; }
    cLabeledComponent *GetFollowSurfaceComponent() const { return mFollowSurfaceComponent; }
    cLabeledComponent *GetChannelNumberComponent() const { return mChannelNumberCompenent; }
    cUserControlDriverWrapper *GetChannelNumberDriver() const { return mChannelNumberDriver; }

signals:
    void SelectionValidityChanged(bool Valid);
    void FormControlsChanged();

public slots:
    void FollowSurfaceChanged();
    void PAFLNumberChanged();
    void MixerConfigurationChanged();

private:
    void CheckValidity();

    cLabeledComponent *mFollowSurfaceComponent = nullptr;
    cSwitchWidget *mFollowSurfaceSwitch = nullptr;
    cLabeledComponent *mChannelNumberCompenent = nullptr;
    cValueWidget *mChannelNumberEdit = nullptr;
    cImageWidget *mValidImage = nullptr;
    cUserControlDriverWrapper *mChannelNumberDriver = nullptr;
    bool mFollowSurfacePAFL = false;
    UBYTE mSelectedPAFLNumber = 0;
    bool mSelectionValid = false;
};
