// The controls every four-band PEQ panel builds the same way, whether it
// edits a channel's PEQ or an FX return's: the value boxes of a band with
// their frequency, width and gain drivers, the hidden band-type switch of an
// outer band with its shelf, bell and pass buttons, and the visibility
// manager that shows a band's boxes by its type. The panels place them and
// link them; this only builds them alike. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

class QPoint;
class QRect;
class QWidget;
class cCPRHighlightWidget;
class cEQTypeSwitchDriverWrapper;
class cEQUserControlVisibilityManager;
class cExternalControllerManagerBase;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlVisibilityDriver;
class cValueWidget;

namespace PEQBandControls
{
constexpr int NUMBER_OF_BANDS = 4;
// The low band's (LF) and the high band's (HF) type controls.
enum eSide : int
{
    SIDE_LOW = 0,
    SIDE_HIGH = 1
};
// Shelf, bell and pass filter: the states of a type switch, one button each.
constexpr UBYTE TYPE_STATES = 3;
constexpr int FIELD_WIDTH = 80;
constexpr int FIELD_HEIGHT = 40;
// -15 dB to +15 dB.
constexpr UWORD GAIN_MINIMUM = 0x7100;
constexpr UWORD GAIN_MAXIMUM = 0x8F00;

// "LF", "LM", "HM", "HF": the captions, which also complete driver names.
const char *BandName(int band);
// The band's frequency range as frequency words.
UWORD FrequencyMinimum(int band);
UWORD FrequencyMaximum(int band);

// How a panel names its drivers: the formats of PEQGraphWidgetProtocol with
// the panel's name, behind the touch-screen prefix of `mTouchScreenType`
// when it is one (cControlData::ApplyPrefix), else as they stand.
struct sNaming
{
    QByteArray mPanel;
    int mTouchScreenType = -1;

    QByteArray Name(const char *format, const char *band = nullptr) const;
};

// A switch with one of the touch screen's styles and the switch caption fonts.
void StyleSwitch(cSwitchWidget *widget, const QString &style);
cSwitchWidget *MakeSwitch(QWidget *parent, const QString &name, const QString &style, const QRect &geometry);

// A band's value box, FIELD_WIDTH x FIELD_HEIGHT at `position`, in the
// band's custom style "PEQ_BAND_<band + 1>" with the project's value fonts,
// drawn as `displayStyle` (a plain box, or a slider with a position bar).
cValueWidget *MakeField(QWidget *parent, int controlFlags, int band, const QString &name, const QPoint &position,
                        cValueWidgetBase::eDisplayStyle displayStyle);

// The three boxes of a band and their drivers.
struct sBandFields
{
    cValueWidget *mFrequency = nullptr;
    cValueWidget *mWidth = nullptr;
    cValueWidget *mGain = nullptr;
    cUserControlDriverWrapper *mFrequencyDriver = nullptr;
    cUserControlDataRepresenter *mWidthDriver = nullptr;
    cUserControlDriverWrapper *mGainDriver = nullptr;

    // The boxes in the order frequency, width, gain.
    std::array<cValueWidget *, 3> Fields() const { return {mFrequency, mWidth, mGain}; }
};
// Makes the drivers of a band's three boxes, named "<panel> PEQ <band> Freq
// TFT Edit Box", "... Width ..." and "... Gain ...", and shows the frequency
// and gain boxes through their drivers' value interpreters.
void MakeBandDrivers(sBandFields &band, int number, const sNaming &naming, cExternalControllerManagerBase *manager);

// An outer band's hidden type switch and its shelf, bell and pass buttons.
// The buttons take no touch of their own: their presses reach the panel,
// which sets the switch, and the switch's state lights them (ShowType).
struct sTypeControls
{
    cSwitchWidget *mSwitch = nullptr;
    std::array<cSwitchWidget *, TYPE_STATES> mButtons{};
    cEQTypeSwitchDriverWrapper *mDriver = nullptr;
};
// The switch at `switchGeometry`, the buttons 46 x 40 at (buttonX, rows[i]);
// the driver "<panel> PEQ Low Shelf Switch" or "<panel> PEQ High Shelf Switch".
sTypeControls MakeTypeControls(QWidget *parent, eSide side, const QRect &switchGeometry, int buttonX,
                               const std::array<int, TYPE_STATES> &rows, const sNaming &naming);
// Connects a panel's low and high type controls to its slots: the buttons'
// presses (LF shelf, bell, pass, then HF) and the switches' state changes,
// and lights the buttons for the switches' present states.
template <class tPanel>
void ConnectTypeControls(const std::array<sTypeControls, 2> &types, tPanel *panel,
                         const std::array<void (tPanel::*)(), 2 * TYPE_STATES> &pressed,
                         const std::array<void (tPanel::*)(UBYTE), 2> &changed)
{
    for (size_t side = 0; side < types.size(); ++side)
    {
        for (size_t type = 0; type < TYPE_STATES; ++type)
            QObject::connect(types[side].mButtons[type], &cSwitchWidget::Pressed, panel,
                             pressed[side * TYPE_STATES + type]);
        QObject::connect(types[side].mSwitch, &cSwitchWidget::StateChangedSignal, panel, changed[side]);
        (panel->*changed[side])(types[side].mSwitch->GetState());
    }
}
// Lights exactly the button of `type`; any other value is traced
// ("Unhandled LF Type: %d") and changes nothing. False when refused.
bool ShowType(const sTypeControls &controls, eSide side, UBYTE type);

// A transparent copy/paste/reset highlight over a control (a band's gain
// box), `margin` pixels wider on every side.
cCPRHighlightWidget *MakeHighlight(QWidget *parent, int target, const QString &name, const QRect &over, int margin);

// Shows an outer band's boxes by the band's type: the manager, and its
// driver "<panel> PEQ Low Shelf Visibility Manager" or "... High Shelf ..."
// that the band's type parameter is linked to. Both are made, and
// deleted, under the dispatch lock.
class cBandVisibility
{
public:
    cBandVisibility(eSide side, const sBandFields &band, cCPRHighlightWidget *highlight, const sNaming &naming,
                    cExternalControllerManagerBase *manager);
    ~cBandVisibility();
    cBandVisibility(const cBandVisibility &) = delete;
    cBandVisibility &operator=(const cBandVisibility &) = delete;

    cEQUserControlVisibilityManager *GetManager() const { return mManager.get(); }
    cUserControlVisibilityDriver *GetDriver() const { return mDriver.get(); }

private:
    std::unique_ptr<cEQUserControlVisibilityManager> mManager;
    std::unique_ptr<cUserControlVisibilityDriver> mDriver;
};
} // namespace PEQBandControls
