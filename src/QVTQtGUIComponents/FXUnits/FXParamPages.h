// The generic parameter pages of an FX panel: all 48 parameter slots of the
// unit's program as numbered value boxes with their names, on two pages of
// 24 chosen by two page switches, with the program's and the effect type's
// names, the library scroller, the tap meters (and, for the test panel, the
// tap LED meters) and the eight output meters. Every slot has its own
// controller driver, linked to the unit's parameter whether its page shows
// or not. Names carry no touch-screen prefix. Placed in panel pixels: the
// contents keep their size on a scaled screen. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

#include <QObject>

#include <array>

class cContinuousControllerDriver;
class cFXControlUnitBase;
class cFXLibraryScroller;
class cJTCCValueInterpreterQObject;
class cMeterWidget;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;
class QWidget;

class cFXParamPages : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_SLOTS = 48;
    static constexpr int SLOTS_PER_PAGE = 24;
    static constexpr int NUMBER_OF_PAGES = 2;
    static constexpr int NUMBER_OF_OUTPUT_METERS = MeteringProtocol::NUMBER_OF_FX_OUTPUT_METERS;
    static constexpr UBYTE NUMBER_OF_TAP_LED_STEPS = 1;

    // Makes every widget and meter on `panel`; the drivers come with
    // CreateControls.
    cFXParamPages(cFXControlUnitBase &panel, bool withTapLEDs);
    // The drivers go under the dispatch lock, before the widgets.
    ~cFXParamPages() override;

    void LayoutComponents();
    // The 48 drivers, each linked to its parameter; a fixed parameter's is
    // given its value once and keeps surface controls off.
    void CreateControls();
    // A new program of the same type: names, formats and which slots a
    // surface control may take. Kinds, ranges and links stay; nothing is
    // posted.
    void Reset();
    // Shows page 0 or 1, hides the other.
    void SetPageVisible(UBYTE page);
    // The page the page switches select (0 at first).
    UBYTE SelectedPage() const;

    cRadioButtonContainer *GetPageSelector() const { return mPageSelector; }
    QWidget *GetPage(int page) const { return mPages[size_t(page)]; }
    cSwitchWidget *GetPageSwitch(int page) const { return mPageSwitches[size_t(page)]; }
    cValueWidget *GetValueWidget(int slot) const { return mValues[size_t(slot)]; }
    cTextDisplay *GetNameLabel(int slot) const { return mNames[size_t(slot)]; }
    cTextDisplay *GetNumberLabel(int slot) const { return mNumbers[size_t(slot)]; }
    cContinuousControllerDriver *GetDriver(int slot) const { return mDrivers[size_t(slot)]; }
    cJTCCValueInterpreterQObject *GetValueDriver(int slot) const { return mValueDrivers[size_t(slot)]; }
    cTextDisplay *GetProgramName() const { return mProgramName; }
    cTextDisplay *GetTypeName() const { return mTypeName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    cMeterWidget *GetLeftTapMeter() const { return mLeftTapMeter; }
    cMeterWidget *GetRightTapMeter() const { return mRightTapMeter; }
    // Null without tap LED meters.
    cMeterWidget *GetLeftTapLEDMeter() const { return mLeftTapLEDMeter; }
    cMeterWidget *GetRightTapLEDMeter() const { return mRightTapLEDMeter; }
    cMeterWidget *GetOutputMeter(int k) const { return mOutputMeters[size_t(k)]; }

private:
    QString ProgramName() const;

    cFXControlUnitBase &mPanel;
    std::array<QWidget *, NUMBER_OF_PAGES> mPages{};
    std::array<cSwitchWidget *, NUMBER_OF_PAGES> mPageSwitches{};
    std::array<cValueWidget *, NUMBER_OF_SLOTS> mValues{};
    std::array<cTextDisplay *, NUMBER_OF_SLOTS> mNames{};
    std::array<cTextDisplay *, NUMBER_OF_SLOTS> mNumbers{};
    std::array<cContinuousControllerDriver *, NUMBER_OF_SLOTS> mDrivers{};
    std::array<cJTCCValueInterpreterQObject *, NUMBER_OF_SLOTS> mValueDrivers{};
    std::array<cMeterWidget *, NUMBER_OF_OUTPUT_METERS> mOutputMeters{};
    cMeterWidget *mLeftTapMeter = nullptr;
    cMeterWidget *mRightTapMeter = nullptr;
    cMeterWidget *mLeftTapLEDMeter = nullptr;
    cMeterWidget *mRightTapLEDMeter = nullptr;
    cTextDisplay *mProgramName = nullptr;
    cTextDisplay *mTypeName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cRadioButtonContainer *mPageSelector = nullptr;
};
