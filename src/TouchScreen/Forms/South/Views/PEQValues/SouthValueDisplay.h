// The three read-outs of one PEQ band in the south values view: width,
// frequency and gain, each a value widget with its driver, showing what the
// band's parameters of the surface's channel selector report. The read-outs
// take no touches; which of them show follows the band's type. GUI thread.
#pragma once

#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

#include <memory>

class cCustomValueWidget;
class cLabeledComponent;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
struct sFontStyle;

namespace Ui
{
class cSouthValueDisplay;
}

class cSouthValueDisplay : public QWidget, public cControlData
{
    Q_OBJECT
public:
    cSouthValueDisplay(const cControlData &controlData, QWidget *parent = nullptr);
    ~cSouthValueDisplay() override;

    // Once: builds the read-outs and their drivers, named after `name`
    // (SouthGraphViewsProtocol).
    void Init(const char *name);
    // Queues the links of band `band` (0 LF to 3 HF) of the channel selector
    // `source`: the frequency range to the frequency driver one way, the
    // three values both ways. Nothing before Init.
    void Link(const char *source, UBYTE band);
    // Shows the read-outs a band of this type has: every one for a bell, a
    // notch and an unknown type, frequency and gain for a shelf, the
    // frequency alone for the filters and the fixed shelves.
    void UpdateEQType(eParametricEQType type);

    cLabeledComponent *GetWidthComponent() const;
    cLabeledComponent *GetFrequencyComponent() const;
    cLabeledComponent *GetGainComponent() const;
    cCustomValueWidget *GetWidthValue() const { return mWidthValue; }
    cCustomValueWidget *GetFrequencyValue() const { return mFrequencyValue; }
    cCustomValueWidget *GetGainValue() const { return mGainValue; }
    cUserControlDataRepresenter *GetWidthDriver() const { return mWidthDriver; }
    cUserControlDriverWrapper *GetFrequencyDriver() const { return mFrequencyDriver; }
    cUserControlDriverWrapper *GetGainDriver() const { return mGainDriver; }

private:
    cCustomValueWidget *MakeValue(const sFontStyle &font, const QSize &size, bool fill, const char *style);

    std::unique_ptr<Ui::cSouthValueDisplay> mUi;
    // Qt children of their components; each driver a Qt child of its widget.
    cCustomValueWidget *mWidthValue = nullptr;
    cCustomValueWidget *mFrequencyValue = nullptr;
    cCustomValueWidget *mGainValue = nullptr;
    cUserControlDataRepresenter *mWidthDriver = nullptr;
    cUserControlDriverWrapper *mFrequencyDriver = nullptr;
    cUserControlDriverWrapper *mGainDriver = nullptr;
};
