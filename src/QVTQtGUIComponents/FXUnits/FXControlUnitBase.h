// The front panel of one FX unit, built for the effect type its unit runs:
// the FX panel size, named after its host and the model, painted with the
// model's artwork, and the one way every panel binds its controls to the
// unit's FX parameters, names its drivers, arms its tap buttons and feeds
// its meters. Each effect's panel derives from it and builds its controls
// in CreateComponents, LayoutComponents and CreateControls. A panel without
// artwork of its own yet shows the model's logo and name on a plain plate.
// ResetControlUnit shows a new program of the same type. GUI thread.
#pragma once

#include "Constants/FXTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPixmap>
#include <QPointer>

#include <vector>

class cFXImages;
class cFXListenSwitchWidgetDriver;
class cFXLibraryScroller;
class cFXUnit;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchImages;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidgetBase;
struct sFontStyle;
struct sMeterWidgetImages;

class cFXControlUnitBase : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int UNIT_NAME_SIZE = 64;
    // Controls and drivers leave the parameter's own range alone.
    static constexpr int PARAMETER_FORMAT = -1;
    // The meters' floor: -48 dB in 1/256 dB.
    static constexpr short DEFAULT_METER_MINIMUM = -12288;

    // `name` is the host's ("FXForm", "Insert A FX 3"); the panel's unit
    // name is it, a blank and the model's display name.
    cFXControlUnitBase(const char *name, cFormBase *parentForm, cFXUnit *unit);
    cFXControlUnitBase(const char *name, cFormBase *parentForm, cFXUnit *unit, eFXUnitType type);
    ~cFXControlUnitBase() override;

    cFXUnit *GetFXUnit() const { return mUnit; }
    // The effect type the panel was built for.
    int GetFXUnitType() const { return mType; }
    const QString &GetPrefix() const { return mPrefix; }
    // "FXForm Bucket Brigade": the start of every name the panel makes.
    const char *GetUnitName() const { return mUnitName; }
    // Shown and used in names from 1.
    int GetUnitNumber() const;
    // Applies the definitions of the unit's new program to the bound
    // controls: state maps and which of them a surface control may take.
    virtual void ResetControlUnit();
    virtual void CreateBackgroundPixmap(const QImage &image);
    const QPixmap &GetBackgroundPixmap() const { return mBackground; }
    int GetResetCount() const { return mResets; }
    void AboutToShowForm() override;
    // Null until the factory guards the panel.
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mPermission; }
    void SetPermissionOverlay(cPermissionBlockingWidget *overlay) { mPermission = overlay; }

    // A press on a tap button: armed flag and last press time (ms).
    struct sTapButton
    {
        bool mArmed = false;
        qint64 mLastPress = 0;
    };
    // Interval taps: the second of two presses posts the time between them
    // in milliseconds (TapPressed) or as a protocol time word
    // (TimeWordTapPressed), pulled down to `upper` when up to `tolerance`
    // beyond it; outside the bounds nothing is posted. Whether it posted.
    static bool TapPressed(sTapButton &tap, qint64 time, cUserControlDriverWrapper *wrapper, UWORD lower, UWORD upper,
                           double tolerance);
    static bool TimeWordTapPressed(sTapButton &tap, qint64 time, cUserControlDriverWrapper *wrapper, UWORD lower,
                                   UWORD upper, double tolerance);
    // A button that lost its surface control is disarmed.
    static void TapConnectionChanged(sTapButton &tap, bool connected);

    // A meter on the "Metering Repeater" point of `meterType` for this unit
    // whose driver has exactly `driverName`; stepped when `steps` is above 0.
    cMeterWidget *CreateNamedMeter(const QByteArray &driverName, SLONG meterType, int steps, const short *thresholds,
                                   const sMeterWidgetImages *images, SWORD attack, SWORD decay,
                                   short minimum = DEFAULT_METER_MINIMUM);
    // A name of `format` (one %s and one %d) with the unit name and the unit
    // from 1, without the touch screen's prefix.
    QByteArray UnitFormat(const char *format) const;
    // The program display, steerable by a surface control and linked to
    // nothing; its driver named with the touch screen's prefix or without.
    cFXLibraryScroller *CreateLibraryScroller(const sFontStyle &style, bool prefixed = true);
    cUserControlDriverWrapper *GetLibraryWrapper() const { return mLibraryWrapper; }
    // The FX artwork registry; null without a holder or registry.
    static cFXImages *Artwork();
    // The listen switches in the order made, and each one's driver (null
    // without a unit).
    const std::vector<cSwitchWidget *> &GetListenSwitches() const { return mListenSwitches; }
    cFXListenSwitchWidgetDriver *GetListenDriver(int which) const;

public slots:
    // The fixed size again after the screen scaling changed.
    void Resize();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // A rectangle of the 790 x 272 design at the screen scaling.
    static QRect Design(int x, int y, int width, int height);
    // Geometry and artwork insets of a switch: the two corner rectangles
    // scale as the switch's corners do; a 0-high rectangle gives 0.
    static void PlaceSwitch(cUserControlSwitch *control, const QRect &design, const QSize &topLeft,
                            const QSize &bottomRight);
    static QMargins CornerInsets(const QRect &design, const QSize &topLeft, const QSize &bottomRight);

    // Binds `control` to FX parameter `index` (0 to 47) of the unit's
    // program as control `number`: the named driver, the range and value
    // links to the unit's FX manager or intermediate, the value display,
    // the state map of a switch or note selector and the suspension of a
    // fixed parameter. `format` overrides the parameter's value format.
    // `honourFixed` false leaves a fixed parameter's control to a surface
    // control as well; `prefixed` false names the driver without the touch
    // screen's prefix.
    cUserControlDriverWrapper *BindControl(cUserControl *control, UWORD index, int number,
                                           cUserControl::eContinuousControllerType type, int format = PARAMETER_FORMAT,
                                           bool honourFixed = true, bool prefixed = true);
    // The same under a driver name the panel made itself.
    cUserControlDriverWrapper *BindNamedControl(cUserControl *control, UWORD index, const QByteArray &name,
                                                cUserControl::eContinuousControllerType type,
                                                int format = PARAMETER_FORMAT, bool honourFixed = true);
    // The definitions of the unit's current program again, on every
    // control BindControl bound; under the dispatch lock, so no lookup on
    // the dispatch thread meets a map half refilled.
    void RefreshControls();
    // A button on the rack's global tap tempo, as control "AltControl n".
    cUserControlDriverWrapper *BindGlobalTap(cUserControl *control, int number, int format);
    // The tap-button behaviour of a value display.
    static void SetUpTapButton(cValueWidgetBase *button);
    // A listen switch at `design` whose driver puts the PAFL bus on FX
    // listen point `point` (12 to 15) of this unit, named "<touch-screen
    // prefix><unit name> <unit> Listen Switch <point>"; without a unit
    // there is no driver. The panel keeps both, in the order made.
    cSwitchWidget *MakeListenSwitch(const QRect &design, cSwitchImages *images, int point);
    // "<touch-screen prefix> <unit name> <unit> <what> <n>", cut to 63.
    QByteArray ControlName(const char *what, int number) const;

    // The source feeding the unit, centred, following the unit.
    cTextDisplay *CreateSourceNameDisplay(const sFontStyle &style);
    // A stepped meter on the "Metering Repeater" point of `meterType` for
    // this unit, driven by "<unit name> <unit> <what>".
    cMeterWidget *CreateMeter(const char *what, SLONG meterType, int steps, const short *thresholds,
                              const sMeterWidgetImages *images, SWORD attack, SWORD decay,
                              short minimum = DEFAULT_METER_MINIMUM);

private:
    struct sBinding
    {
        QPointer<cUserControl> mControl;
        UWORD mIndex;
        bool mHonourFixed;
    };
    void Construct(const char *name, eFXUnitType type);
    // State map and suspension of a control from its parameter's definition.
    void ApplyDefinition(cUserControl *control, UWORD index, bool honourFixed);
    void ShowPlate();

    cFXUnit *mUnit;
    int mType;
    QString mPrefix;
    char mUnitName[UNIT_NAME_SIZE] = {};
    QPixmap mBackground;
    int mResets = 0;
    cStyledPanel *mPanel = nullptr;
    cImageWidget *mLogo = nullptr;
    cTextDisplay *mName = nullptr;
    cPermissionBlockingWidget *mPermission = nullptr;
    cUserControlDriverWrapper *mLibraryWrapper = nullptr;
    std::vector<sBinding> mBindings;
    std::vector<cSwitchWidget *> mListenSwitches;
    // Reset before the switches go: they read the switches on every tick.
    std::vector<tNetObjectPtr<cFXListenSwitchWidgetDriver>> mListenDrivers;
};
