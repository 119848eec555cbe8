// The sub-form of an A-D range soft key: which active input source (A to
// D) the key gives its range of inputs, or "Disable ABCD". GUI thread.
#pragma once

#include "QVTCommon/ChannelMapperBase.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ListSoftkeyForm.h"

class cABCDSetRangeSoftkeyForm : public cListSoftkeyForm
{
    Q_OBJECT
public:
    static constexpr const char *SOURCE_DRIVER_SUFFIX = " On Driver";

    // The list pops up over `parentForm`; the driver is named `name` with
    // the screen's prefix and the suffix.
    cABCDSetRangeSoftkeyForm(cFormBase *parentForm, const char *name, const cControlData &controlData,
                             QWidget *parent);

    void Reset();
    eActiveInputSource GetSoftkeyOnActiveInputSource() const { return mSource; }
    // A source above D is traced and ignored.
    void SetSoftkeyOnActiveInputSource(eActiveInputSource source);

    // The list text of a source; another value is traced and gives "".
    static QString GetActiveInputSourceName(int source);

    cListSelectionWidget *GetSourceSelect() const { return mSelect; }
    cTextDisplay *GetDescriptionText() const { return mDescription; }

public slots:
    void SoftkeyOnActiveInputSourceChanged(int Index);

private:
    void Show(eActiveInputSource source);

    eActiveInputSource mSource = ACTIVE_INPUT_SOURCE_NONE;
    cTextDisplay *mDescription = nullptr;
};
