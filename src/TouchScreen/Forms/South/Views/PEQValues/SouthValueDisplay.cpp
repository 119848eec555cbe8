/*
 * Builds the three read-outs of one band in stages that must run in order. The constructor lays
 * out empty labelled components, Init fills each with a value widget and gives that widget a
 * driver, and Link then ties the drivers to the band's parameters. UpdateEQType changes visibility
 * alone, so a hidden read-out keeps its driver and its links and needs no new link when it shows
 * again.
 */
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueDisplay.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"
#include "QVTQtGUIComponents/CustomValueWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/PEQBandControls.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueForms.h"

#include <QSize>

namespace SouthValueDisplayDetail
{
// The number of bands the channel selector carries.
constexpr UBYTE BANDS = 4;
} // namespace SouthValueDisplayDetail

// The control data goes to two places: this object's own base, whose flags MakeValue reads later,
// and the form, which hands its copy on.
cSouthValueDisplay::cSouthValueDisplay(const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData), mUi(std::make_unique<Ui::cSouthValueDisplay>(controlData))
{
    mUi->setupUi(this);
}

// The value widgets and their drivers are Qt children of the components.
cSouthValueDisplay::~cSouthValueDisplay() = default;

// The widget comes back with no place in the form. The caller must pass it to a labelled
// component's Init, which makes it that component's Qt child and so settles who deletes it.
cCustomValueWidget *cSouthValueDisplay::MakeValue(const sFontStyle &font, const QSize &size, bool fill,
                                                  const char *style)
{
    auto *widget = new cCustomValueWidget(font, size, GetControlFlags(),
                                          cValueWidgetBase::SLIDER, fill, nullptr);
    widget->SetCustomStyle(QString::fromLatin1(style));
    // The read-outs only show: a touch goes to the south area.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

void cSouthValueDisplay::Init(const char *name)
{
    namespace P = SouthGraphViewsProtocol;
    // The width value is the first pointer Init sets, so it stands for the whole set. A second run
    // would overwrite the pointers while the first widgets still sat in their components.
    if (mWidthValue != nullptr)
    {
        ERR_TRACE("The values of %s are made already", name != nullptr ? name : "");
        return;
    }
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle &label = fonts->mLabelStyle;
    mUi->mBasePanel->SetStyle(QStringLiteral("SOUTH_MAIN"));

    mWidthValue = MakeValue(fonts->mSmallValueStyle, QSize(60, 30), true, "YELLOW_NO_LR");
    mUi->mWidthLabel->Init(tr("Width"), label, mWidthValue, 2, LABEL_ALIGNMENT_ABOVE);
    // The width is shown through a table of represented data instead of a number format, so this
    // driver is a different class and no value interpreter is connected for it.
    mWidthDriver = new cUserControlDataRepresenter(mWidthValue, P::TextName(P::WIDTH_NAME_FORMAT, name).c_str(),
                                                   cProjectUIUtility::GetPEQWidthRepresentedData(), nullptr,
                                                   cUserControl::LINEAR, false, nullptr);

    mFrequencyValue = MakeValue(fonts->mValueStyle, QSize(80, 40), false, "GREEN_NO_LR");
    mUi->mFreqLabel->Init(tr("Freq"), label, mFrequencyValue, 2, LABEL_ALIGNMENT_ABOVE);
    // The full EQ range is only the starting range; Link later ties it to the range the band
    // reports.
    mFrequencyDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_FREQ_HZ, mFrequencyValue, P::TextName(P::FREQUENCY_NAME_FORMAT, name).c_str(),
        ParametricEQProtocol::FULL_RANGE_LOWER, ParametricEQProtocol::FULL_RANGE_UPPER, false, nullptr,
        cUserControl::LINEAR);
    // The interpreter belongs to the driver, so this can only follow the driver's creation.
    mFrequencyValue->ConnectToValueInterpreter(mFrequencyDriver->GetValueInterpreter());

    mGainValue = MakeValue(fonts->mValueStyle, QSize(80, 40), false, "RED_NO_LR");
    mUi->mGainLabel->Init(tr("Gain"), label, mGainValue, 2, LABEL_ALIGNMENT_ABOVE);
    // Unlike the frequency, the gain keeps these limits: Link ties no range to it.
    mGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mGainValue,
                                                P::TextName(P::GAIN_NAME_FORMAT, name).c_str(),
                                                PEQBandControls::GAIN_MINIMUM, PEQBandControls::GAIN_MAXIMUM, false,
                                                nullptr, cUserControl::LINEAR);
    mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
}

void cSouthValueDisplay::Link(const char *source, UBYTE band)
{
    namespace C = ChannelSelectorProtocol;
    // Init makes all three drivers in one pass, so testing this one covers the other two, which
    // are used below without a check.
    if (mWidthDriver == nullptr)
    {
        ERR_TRACE("Band %d linked before its values were made", int(band));
        return;
    }
    // `band` is unsigned, so the upper bound is the only one needed: 3 passes and 4 is turned away
    // before a parameter number is worked out from it.
    if (band >= SouthValueDisplayDetail::BANDS)
    {
        ERR_TRACE("No PEQ band %d to link", int(band));
        return;
    }
    // The read-out's range follows the band's, so its slider spans the band.
    mFrequencyDriver->LinkRange(source, C::PEQBand(band, C::PEQ_FREQUENCY_RANGE), 0);
    mWidthDriver->Link(source, C::PEQBand(band, C::PEQ_WIDTH), 0, true);
    mFrequencyDriver->Link(source, C::PEQBand(band, C::PEQ_FREQUENCY), 0, true);
    mGainDriver->Link(source, C::PEQBand(band, C::PEQ_GAIN), 0, true);
}

// The three component getters work from construction on, because setupUi has made the components.
// The value and driver getters in the header return null until Init has run.
cLabeledComponent *cSouthValueDisplay::GetWidthComponent() const
{
    return mUi->mWidthLabel;
}

cLabeledComponent *cSouthValueDisplay::GetFrequencyComponent() const
{
    return mUi->mFreqLabel;
}

cLabeledComponent *cSouthValueDisplay::GetGainComponent() const
{
    return mUi->mGainLabel;
}

// Each call sets the visibility of all three read-outs afresh, so the result never depends on the
// type before. Going from a low pass to a shelf, for example, brings the gain back and leaves the
// width hidden.
void cSouthValueDisplay::UpdateEQType(eParametricEQType type)
{
    bool width = true;
    bool gain = true;
    switch (type)
    {
    case PEQ_LF_SHELF:
    case PEQ_HF_SHELF:
        width = false;
        break;
    case PEQ_LOW_PASS:
    case PEQ_HIGH_PASS:
    case PEQ_LF_SHELF_FIXED:
    case PEQ_HF_SHELF_FIXED:
        width = false;
        gain = false;
        break;
    // A bell, a notch or a number outside the enumeration ends here with both flags still true.
    default:
        break;
    }
    mUi->mWidthLabel->setVisible(width);
    mUi->mGainLabel->setVisible(gain);
    mUi->mFreqLabel->setVisible(true);
}
