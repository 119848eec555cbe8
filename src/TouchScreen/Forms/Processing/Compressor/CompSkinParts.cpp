/*
 * Builds the skins' widgets and, for those tied to a parameter or a meter source, a driver over
 * each. A widget is created on its parent, given its pictures if there are any, then placed, with
 * a plain size where no usable one results. Linking is put off: closures holding the driver
 * pointer go into the caller's links, parameter bindings in one list and meter links in another.
 * The drivers must therefore still exist when those closures are run.
 */
#include "TouchScreen/Forms/Processing/Compressor/CompSkinParts.h"

#include "JTNet/Core/ContinuousController.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"

namespace CompSkinPartsDetail
{
// Where a rotary stands without its picture (a page without the store).
constexpr int PLAIN_ROTARY = 40;
// Side lengths in pixels for a lamp without pictures and for a VU meter that ends up with no
// usable size.
constexpr int PLAIN_LED = 12;
constexpr int PLAIN_VU = 60;

// A width or height of 1 or less is taken to mean that no picture has sized the widget. Both sides
// are then replaced, so 0 by 0 becomes 40 by 40.
void Place(QWidget *widget, const QPoint &at)
{
    widget->move(at);
    if (widget->width() <= 1 || widget->height() <= 1)
        widget->resize(PLAIN_ROTARY, PLAIN_ROTARY);
}

// The closure asks the driver for its audio object when it runs, not when it is queued. It keeps a
// bare pointer, so the driver must outlive the queue.
sCompSkinRotary Bind(sCompSkinLinks &links, cRotaryWidget *rotary, cUserControlDriverWrapper *driver, UWORD parameter)
{
    // The driver names its control after itself; the rotary keeps neither.
    links.mBindings.push_back(
        [parameter, driver] { cDynamicsFormParts::LinkValue(parameter, driver->GetAudioObject()); });
    return sCompSkinRotary{rotary, driver};
}

cRotaryWidget *MakeRotary(cFormBase *form, QWidget *parent, sAffinePotImages *images, const QPoint &at)
{
    auto *rotary = new cRotaryWidget(int(form->GetControlFlags()), parent);
    if (images != nullptr)
        rotary->SetAffinePotImages(images, true);
    // Comes after the pictures, because Place judges by the size whether the plain one is needed.
    Place(rotary, at);
    return rotary;
}
} // namespace CompSkinPartsDetail

// Threshold and gain end at the same top, 0x9200 or 37376, and differ in where they start. Ratio
// counts 0 to 40 and is the one that moves by steps.
const cCompSkinParts::sRotaryRange cCompSkinParts::THRESHOLD{&CC_FORMAT_GAIN_DB_1DP, 20992, 0x9200, ABSOLUTE};
const cCompSkinParts::sRotaryRange cCompSkinParts::RATIO{&CC_FORMAT_NO_UNITS, 0, 40, STEPS};
const cCompSkinParts::sRotaryRange cCompSkinParts::GAIN{&CC_FORMAT_GAIN_DB_1DP, 28160, 0x9200, ABSOLUTE};

// Looks the store up at each call and returns null when there is no UI manager holder, so callers
// have to test the result.
cCompImages *cCompSkinParts::Images()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetHeld<cCompImages>(cUIManagerHolder::HELD_COMP_IMAGES) : nullptr;
}

sCompSkinRotary cCompSkinParts::Rotary(sCompSkinLinks &links, cFormBase *form, QWidget *parent,
                                       sAffinePotImages *images, const QPoint &at, const std::string &name,
                                       const sRotaryRange &range, UWORD parameter)
{
    using namespace CompSkinPartsDetail;
    cRotaryWidget *rotary = MakeRotary(form, parent, images, at);
    // STEPS becomes a delta controller, as for RATIO, and ABSOLUTE a linear one. Widget and driver
    // are given the same type, as they must agree on how a movement is to be read.
    const auto type = range.mMotion == STEPS ? cUserControl::DELTA : cUserControl::LINEAR;
    rotary->SetContinuousControllerType(type);
    auto *driver = new cUserControlDriverWrapper(range.mFormat, rotary, name.c_str(), range.mMinimum, range.mMaximum,
                                                 false, form->GetExternalControllerManager(), type);
    return Bind(links, rotary, driver, parameter);
}

// Differs from Rotary in taking a lookup table where that takes a minimum and a maximum. The table
// is passed on by address, so it should be a long-lived one.
sCompSkinRotary cCompSkinParts::SteppedRotary(sCompSkinLinks &links, cFormBase *form, QWidget *parent,
                                              sAffinePotImages *images, const QPoint &at, const std::string &name,
                                              const cJTCCFormat *format, const cNonLinearLookup &table, UWORD parameter)
{
    using namespace CompSkinPartsDetail;
    cRotaryWidget *rotary = MakeRotary(form, parent, images, at);
    rotary->SetContinuousControllerType(cUserControl::NON_LINEAR);
    auto *driver =
        new cUserControlDriverWrapper(format, rotary, name.c_str(), &table, form->GetExternalControllerManager());
    return Bind(links, rotary, driver, parameter);
}

// Call it with a rotary that Rotary or SteppedRotary has returned: the closure dereferences its
// driver later without a test. The value link was queued by then, so the range link stands after
// it in the list.
void cCompSkinParts::LinkGainRange(sCompSkinLinks &links, const sCompSkinRotary &rotary)
{
    cUserControlDriverWrapper *driver = rotary.mDriver;
    links.mBindings.push_back([driver] {
        cDynamicsFormParts::Link(ChannelSelectorProtocol::PARAM_COMPRESSOR_MAKEUP_RANGE,
                                 cDynamicsFormParts::DriverName(driver->GetAudioObject()),
                                 cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE, false);
    });
}

cSwitchWidget *cCompSkinParts::Switch(QWidget *parent, const QString &name, cSwitchImages *images, const QRect &rect)
{
    auto *widget = new cSwitchWidget(parent);
    if (images != nullptr)
        widget->SetSwitchImages(images);
    // Set after the pictures, so the given rectangle decides the final size whatever the pictures
    // are.
    widget->setGeometry(rect);
    widget->setObjectName(name);
    return widget;
}

void cCompSkinParts::SetOffsets(cSwitchWidget *widget, int top, int right, int bottom, int left)
{
    // The conversion to int cuts off the fraction: at a scale of 1.5 an offset of 5 becomes 7, not
    // 8.
    const double s = cScreenScaling::GetScalingFactor();
    widget->SetOffsets(int(top * s), int(right * s), int(bottom * s), int(left * s));
}

cSwitchControlDriverWrapper *cCompSkinParts::BindSwitch(sCompSkinLinks &links, cSwitchWidget *widget,
                                                        const std::string &name, UWORD parameter)
{
    // The driver is constructed with the control's name and may rename the widget, so the widget's
    // own name, such as OptoBurnSwitch, is saved and put back afterwards.
    const QString own = widget->objectName();
    auto *driver = new cSwitchControlDriverWrapper(widget, name.c_str());
    widget->setObjectName(own);
    links.mBindings.push_back(
        [parameter, driver] { cDynamicsFormParts::LinkValue(parameter, driver->GetAudioObject()); });
    return driver;
}

cLEDWidget *cCompSkinParts::LED(QWidget *parent, const QString &name, sLEDImages *images, const QPoint &at)
{
    auto *led = new cLEDWidget(parent);
    led->setObjectName(name);
    // With pictures the lamp takes its size from them; without, it becomes a 12 by 12 square.
    if (images != nullptr)
        led->SetLEDImages(images, true);
    else
        led->resize(CompSkinPartsDetail::PLAIN_LED, CompSkinPartsDetail::PLAIN_LED);
    led->move(at);
    return led;
}

cImageWidget *cCompSkinParts::Picture(QWidget *parent, const QImage &image, const QPoint &at)
{
    auto *picture = new cImageWidget(parent);
    picture->SetImage(image, cImageWidget::FIXED_TO_IMAGE);
    picture->move(at);
    // A null image is allowed and leaves the size alone, which suits captions that get their
    // picture later.
    if (!image.isNull())
        picture->resize(image.size());
    return picture;
}

sCompSkinVU cCompSkinParts::VU(sCompSkinLinks &links, QWidget *parent, sVUMeterImages *images, const QPoint &at,
                               short reference, int type, const std::string &name, SWORD attack, SWORD decay,
                               UWORD repeaterParameter)
{
    auto *meter = new cVUMeterWidget(parent);
    // Init comes before the size test below, since the pictures it is given may size the meter.
    meter->Init(images, true, reference);
    // The plain int is cast to the widget's enum, so VU_LEVEL and VU_GAIN_REDUCTION have to keep
    // the values of the matching enumerators.
    meter->SetType(cVUMeterWidget::eVUType(type));
    meter->move(at);
    // Up to 5 pixels counts as no usable size here, and both sides are then set to 60.
    if (meter->width() <= 5 || meter->height() <= 5)
        meter->resize(CompSkinPartsDetail::PLAIN_VU, CompSkinPartsDetail::PLAIN_VU);
    return sCompSkinVU{meter, LinkMeter(links, meter, name, attack, decay, repeaterParameter)};
}

// Needs only the meter base class, so it works for meters other than VU ones. The caller gets the
// driver back at once, but no link to the repeater exists until the queued closure is run.
cMeterWidgetDriverWrapper *cCompSkinParts::LinkMeter(sCompSkinLinks &links, cMeterWidgetBase *meter,
                                                     const std::string &name, SWORD attack, SWORD decay,
                                                     UWORD repeaterParameter)
{
    // The name is saved and restored around the driver's construction, as in BindSwitch.
    const QString own = meter->objectName();
    auto *driver = new cMeterWidgetDriverWrapper(meter, name.c_str(), attack, decay, false, 0);
    meter->setObjectName(own);
    links.mMeters.push_back(
        [driver, repeaterParameter] { driver->Link(MeteringProtocol::METERING_REPEATER_NAME, repeaterParameter, 0); });
    return driver;
}
