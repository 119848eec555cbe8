// The RTA screen's panels and controls, built in design pixels and scaled
// with the form; the crop images, the options menu and the library popup,
// which are built after scaling.
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QVTQtGUIComponents/RTAListSelectionWidget.h"
#include "QVTQtGUIComponents/RTAWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Setup/Audio/SigGenSettingsForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QVBoxLayout>

#include <cmath>

namespace RTAFormControlsDetail
{
const char *const CROP_IMAGE = "://RTA/&_Crop.svg";
const char *const RESIZE_OFF_IMAGE = "://RTA/Btn_ReSize_Off.svg";
const char *const RESIZE_ON_IMAGE = "://RTA/Btn_ReSize_Pressed.svg";
// The lists' inactive style: red, with no font.
const QColor LIST_FIFTH_RED(255, 0, 0);
// The style points at the colour, which therefore has to be a lasting object and not a temporary.
// Its font pointer is null and must not be followed.
const sFontStyle LIST_FIFTH_STYLE{nullptr, &LIST_FIFTH_RED};

// Callers use the result without a test, so the font manager has to exist before an RTA form is
// built.
const cTouchScreenFontManager *Fonts()
{
    return cTouchScreenFontManager::Instance();
}

// The style's name decides the behaviour: "MOMENTARY_RTA" makes a momentary switch, "LATCHING_RTA"
// a press-activated one. A new style must keep to these prefixes.
cSwitchWidget *MakeSwitch(QWidget *parent, const QString &style, const QString &label, const QRect &geometry)
{
    const cTouchScreenFontManager *fonts = Fonts();
    auto *widget = new cSwitchWidget(parent);
    // The label doubles as the object name and so follows the translation. A switch that needs a
    // fixed name sets it afterwards, as mSubtract and mPAFLOverrideSwitch do.
    if (!label.isEmpty())
        widget->setObjectName(label);
    widget->setGeometry(geometry);
    widget->SetStyle(style);
    // A latching switch reports its new state with its press.
    if (style.startsWith(QLatin1String("MOMENTARY")))
        widget->SetMomentary(true);
    else
        widget->SetPressActivated(true);
    widget->SetFonts(cRTAForm::SwitchOffStyle(), cRTAForm::SwitchOnStyle(), fonts->mSmallGreyTextStyle);
    // The same text serves off and on. A switch whose text changes with its state sets both labels
    // again, as the PAFL override does with OFF and ON.
    widget->SetLabelText(label, label);
    return widget;
}

// A tab or the collapse arrow: the form paints what it shows.
cSwitchWidget *MakeTransparentButton(QWidget *parent, const QString &name, const QString &style, const QRect &geometry)
{
    // The geometry is the touch area alone, since the labels are empty and the widget is
    // transparent. Moving it means moving what the form paints there too.
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->SetStyle(style);
    widget->SetMomentary(true);
    widget->SetFonts(cRTAForm::SwitchOffStyle(), cRTAForm::SwitchOnStyle(), Fonts()->mSmallGreyTextStyle);
    widget->SetLabelText(QString(), QString());
    widget->SetTransparent(true);
    return widget;
}

cTextDisplay *MakeText(QWidget *parent, const sFontStyle &style, const QString &name, const QRect &geometry,
                       Qt::Alignment alignment)
{
    auto *text = new cTextDisplay(QString(), style, parent);
    text->setObjectName(name);
    text->setGeometry(geometry);
    text->SetAlignment(alignment);
    return text;
}

// The geometry covers label and control together. The control's own size is not set here, so
// callers fix it before they pass it in.
cLabeledComponent *Label(QWidget *parent, const QString &text, QWidget *control, const QString &name,
                         const QRect &geometry)
{
    auto *component = new cLabeledComponent(parent);
    component->Init(text, Fonts()->mLabelStyle, control, 2, LABEL_ALIGNMENT_ABOVE);
    component->setObjectName(name);
    component->setGeometry(geometry);
    return component;
}

cImageWidget *MakeCross(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *cross = new cImageWidget(parent);
    cross->setObjectName(name);
    cross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    cross->setGeometry(geometry);
    // The cross overlaps its number box, and a press on the shared part must still reach the box.
    cross->setAttribute(Qt::WA_TransparentForMouseEvents);
    return cross;
}

QWidget *MakePanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    return panel;
}

// The channel types the locked source may take, in the list's order.
const eChannelStripType CHANNEL_TYPES[cRTAForm::NUMBER_OF_CHANNEL_TYPES] = {
    INPUT_CHANNEL,       MONO_GROUP_CHANNEL,  STEREO_GROUP_CHANNEL,  MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
    MAIN_CHANNEL,        MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL, FX_RETURN_CHANNEL};
} // namespace RTAFormControlsDetail

const sFontStyle &cRTAForm::SwitchOffStyle()
{
    return RTAFormControlsDetail::Fonts()->mSmallWhiteTextStyle;
}

const sFontStyle &cRTAForm::SwitchOnStyle()
{
    // The same style as the off labels, so a switch's text looks alike in both states.
    return RTAFormControlsDetail::Fonts()->mSmallWhiteTextStyle;
}

int cRTAForm::GetChannelLockedListIndexfromChannelType(eChannelStripType type)
{
    // The search starts at 1 because index 0, INPUT_CHANNEL, is also the answer for a type that is
    // not found. MAIN_CHANNEL gives 5, while a result of 0 does not tell an input from an unknown
    // type.
    for (int i = 1; i < NUMBER_OF_CHANNEL_TYPES; ++i)
        if (RTAFormControlsDetail::CHANNEL_TYPES[i] == type)
            return i;
    return 0;
}

eChannelStripType cRTAForm::ChannelTypeOfListIndex(int index)
{
    // Valid indexes are 0 to 8; a negative index, such as that of an empty selection, falls out
    // here. The round trip is exact for the listed types only: any other type goes to 0 and comes
    // back as INPUT_CHANNEL.
    if (index < 0 || index >= NUMBER_OF_CHANNEL_TYPES)
        return NO_CHANNEL_STRIP;
    return RTAFormControlsDetail::CHANNEL_TYPES[index];
}

void cRTAForm::CreateBasePanels()
{
    using namespace RTAFormControlsDetail;
    const QString n = QString::number(mRTANumber);
    // These two rectangles are the open layout of ApplyPanelGeometry, written out a second time in
    // design pixels.
    mRTAPanel = MakePanel(this, QStringLiteral("mRTAPanel:%1").arg(n), QRect(10, 10, 770, 334));
    mControlsPanel = MakePanel(this, QStringLiteral("mControlsPanel:%1").arg(n), QRect(10, 344, 770, 206));
    // The three pages share one rectangle that fills the controls panel to its lower edge (83 +
    // 123 = 206), so one may show at a time. The control page is the one not hidden here and is
    // the first to be seen.
    mSourcePage = MakePanel(mControlsPanel, QStringLiteral("RTA %1 Setup").arg(n), QRect(0, 83, 770, 123));
    auto *layout = new QVBoxLayout(mSourcePage);
    layout->setContentsMargins(0, 0, 0, 0);
    mSourcePage->hide();
    mControlPage = MakePanel(mControlsPanel, QStringLiteral("RTA %1 Controls").arg(n), QRect(0, 83, 770, 123));
    mSigGenPage = MakePanel(mControlsPanel, QStringLiteral("RTA %1 SigGen").arg(n), QRect(0, 83, 770, 123));
    mSigGenPage->hide();

    mSigGen = new cSigGenSettingsForm(*this, true, mSigGenPage);
    // The form's name is part of this one, which keeps the normal and external variants apart: the
    // external form of RTA 0 gives "RTA 0 RTAForm:0 External". Both arguments go into a single arg
    // call, so a percent sign in the name is not taken for a placeholder.
    mSigGen->Init(QStringLiteral("RTA %1 %2").arg(n, objectName()), this);
    mSigGen->setGeometry(79, 15, mSigGen->width(), 130);

    // The tabs stand edge to edge, at 265, 345 and 425 with a width of 80. They reach down to 89,
    // 6 pixels into the pages, and are created after them so that they lie on top and get the
    // presses there.
    mControlTab = MakeTransparentButton(mControlsPanel, QStringLiteral("Control"), QStringLiteral("MOMENTARY_RTA"),
                                        QRect(265, 53, 80, 36));
    mSourceTab = MakeTransparentButton(mControlsPanel, QStringLiteral("Source"), QStringLiteral("MOMENTARY_RTA"),
                                       QRect(345, 53, 80, 36));
    mSigGenTab = MakeTransparentButton(mControlsPanel, QStringLiteral("SigGen"), QStringLiteral("MOMENTARY_RTA"),
                                       QRect(425, 53, 80, 36));

    // Each panel starts 7 below its page's top and ends with it (7 + 116 = 123). The view and
    // sonogram panels cover the same area of the control page, so one has to be hidden while the
    // other is in use.
    mSourcePanel = MakePanel(mSourcePage, QStringLiteral("mRTASourcePanel"), QRect(0, 7, 770, 116));
    mViewPanel = MakePanel(mControlPage, QStringLiteral("mRTAViewVodazuvPanel"), QRect(0, 7, 770, 116));
    mSonogramPanel = MakePanel(mControlPage, QStringLiteral("mRTASonogramViewPanel"), QRect(0, 7, 770, 116));
}

void cRTAForm::CreateControlWidgets()
{
    CreateSourceControls();
    CreateViewControls();
    CreateTopRow();
    // Called for both numbers because the top row has a source text for each analyser, and only
    // after the rows above have made those widgets. The constructor's later call covers this
    // form's own number alone.
    RTASourceChanged(0);
    RTASourceChanged(1);
    CreateWrappers();
}

void cRTAForm::CreateSourceControls()
{
    using namespace RTAFormControlsDetail;
    const cTouchScreenFontManager *fonts = Fonts();
    const auto makeList = [&](const QString &name) {
        auto *list = new cRTAListSelectionWidget(*this, nullptr);
        list->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                   fonts->mListboxStyle1, LIST_FIFTH_STYLE);
        list->setObjectName(name);
        return list;
    };
    mSourceModeList = makeList(QStringLiteral("SourceModeList"));
    mSourceModeList->setFixedSize(280, 36);
    // An item width is not widget geometry, so it takes the factor here: 200 becomes 250 at a
    // factor of 1.25.
    mSourceModeList->SetListItemWidth(int(200 * cScreenScaling::GetScalingFactor()));
    // The order is that of SOURCE_FOLLOW_SEL, SOURCE_EXTERNAL and SOURCE_LOCKED, which are used as
    // indexes into this list.
    for (const char *item : {"Follow Sel", "External Control", "Locked to Channel"})
        mSourceModeList->AddItem(tr(item), false);
    mSourceModeList->SetCurrentIndex(SOURCE_FOLLOW_SEL);
    mSourceModeComponent = Label(mSourcePanel, tr("RTA Source Select"), mSourceModeList,
                                 QStringLiteral("ControlModeLabeledComponent"), QRect(92, 33, 200, 56));

    // The empty label leaves the switch without an object name, and the next line gives it one
    // that does not depend on the language.
    mPAFLOverrideSwitch = MakeSwitch(nullptr, QStringLiteral("LATCHING_RTA"), QString(), QRect(0, 0, 70, 36));
    mPAFLOverrideSwitch->setObjectName(QStringLiteral("PAFLOverrideSwitch"));
    mPAFLOverrideSwitch->SetLabelText(tr("OFF"), tr("ON"));
    mPAFLOverrideSwitch->setFixedSize(70, 36);
    mPAFLOverrideComponent = Label(mSourcePanel, tr("PAFL\nOverrides Sel"), mPAFLOverrideSwitch,
                                   QStringLiteral("PAFLOverrideButtonComponent"), QRect(330, 19, 110, 75));

    // A number box in its labelled component, with the cross that marks a
    // number the configuration does not have at its lower right.
    const int flags = int(GetControlFlags());
    // The members are passed by reference, so one recipe fills the box, component and cross of
    // both the PAFL number and the channel number.
    const auto makeNumber = [&](cValueWidget *&box, const QString &name, cLabeledComponent *&component,
                                const QString &label, const QString &componentName, const QRect &geometry,
                                cImageWidget *&cross, const QString &crossName, const QRect &crossGeometry) {
        box = new cValueWidget(fonts->mValueStyle, fonts->mValueStyle, flags, cValueWidget::VALUE_BOX, nullptr);
        box->setObjectName(name);
        // The analyser's own box artwork, as the signal generator's boxes.
        box->SetCustomStyle(QStringLiteral("_RTA"));
        box->setFixedSize(76, 36);
        component = Label(mSourcePanel, label, box, componentName, geometry);
        // Made after the component on the same panel, so that it is stacked above it. The PAFL
        // component ends at 579 and its cross starts at 553, which puts 26 of the cross's 40
        // pixels over it.
        cross = MakeCross(mSourcePanel, crossName, crossGeometry);
    };
    makeNumber(mPAFLNumber, QStringLiteral("PAFLNumber"), mPAFLNumberComponent, tr("PAFL Number"),
               QStringLiteral("OverridePAFLMixNumberComponent"), QRect(456, 32, 123, 65), mPAFLNumberCross,
               QStringLiteral("mOverridePaflNumberLabelCross"), QRect(553, 55, 40, 30));
    mSetToSurfacePAFL = MakeSwitch(mSourcePanel, QStringLiteral("MOMENTARY_RTA"), tr("Set to Surface\nPAFL Number"),
                                   QRect(599, 43, 120, 50));
    mSetToSurfacePAFL->setEnabled(false);

    mChannelTypeList = makeList(QStringLiteral("ChannelLockedList"));
    mChannelTypeList->setFixedSize(150, 36);
    // Filled straight from CHANNEL_TYPES, so a row number is the index that ChannelTypeOfListIndex
    // and its counterpart work with. Adding a row by other means would break both.
    for (eChannelStripType type : CHANNEL_TYPES)
        mChannelTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    // Starts at 336, in the space that the PAFL override takes from 330. The channel controls and
    // the PAFL controls therefore stand in for each other and cannot be shown together.
    mChannelTypeComponent = Label(mSourcePanel, tr("Channel Type"), mChannelTypeList,
                                  QStringLiteral("ChannelLockedTypeComponent"), QRect(336, 33, 150, 56));

    makeNumber(mChannelNumber, QStringLiteral("ChannelNumber"), mChannelNumberComponent, tr("Channel Number"),
               QStringLiteral("ChannelNumberComponent"), QRect(506, 32, 125, 65), mChannelNumberCross,
               QStringLiteral("ChannelNumberLabelCross"), QRect(611, 55, 40, 30));
}

void cRTAForm::CreateViewControls()
{
    using namespace RTAFormControlsDetail;
    // The row runs from 510 to 747. resizeEvent hands the geometry of its first and last switch to
    // the drawing, so moving either also changes what is painted.
    mLine = MakeSwitch(mRTAPanel, QStringLiteral("LATCHING_RTA_SMALL_RADIUS"), tr("Line"), QRect(510, 8, 70, 30));
    mBar = MakeSwitch(mRTAPanel, QStringLiteral("LATCHING_RTA_SMALL_RADIUS"), tr("Bar"), QRect(593, 8, 70, 30));
    mSono = MakeSwitch(mRTAPanel, QStringLiteral("LATCHING_RTA_SMALL_RADIUS"), tr("Sono"), QRect(677, 8, 70, 30));
    mRTAWidget = new cRTAWidget(mRTANumber, mRTAPanel, *this, -41.0f, 175.0f, false, RTA_VISUALISATION_MODE_0);
    mRTAWidget->setObjectName(QStringLiteral("mRTAWidget"));
    // Just below the view switches, which end at 38. Only the position is set here; ClosePressed
    // picks the draw size when the form collapses or opens.
    mRTAWidget->move(5, 41);

    mMaximum = MakeSwitch(mViewPanel, QStringLiteral("LATCHING_RTA_MAX"), tr("Maximum"), QRect(72, 18, 100, 30));
    mLFDamp = MakeSwitch(mViewPanel, QStringLiteral("LATCHING_RTA_DAMP"), tr("LF Damp"), QRect(72, 68, 100, 30));
    const int flags = int(GetControlFlags());
    mAvg = new cRTAButtonRotary(QStringLiteral("Avg"), QColor(255, 0, 255), flags, mViewPanel);
    mAvg->setObjectName(QStringLiteral("Avg"));
    mAvg->setGeometry(224, 8, 140, 100);
    mPk = new cRTAButtonRotary(QStringLiteral("Pk"), QColor(255, 200, 0), flags, mViewPanel);
    mPk->setObjectName(QStringLiteral("Pk"));
    mPk->setGeometry(406, 8, 140, 100);

    // Made before the switch so that it lies beneath it, and shows as a border of 6 pixels on each
    // side: 72 to 194 across, around a switch from 78 to 188.
    mSubtractBacking = new cColouredWidget(mSonogramPanel, QColor(0, 0, 0));
    mSubtractBacking->SetCornerRadius(4, 4);
    mSubtractBacking->setGeometry(72, 34, 122, 48);
    mSubtract = MakeSwitch(mSonogramPanel, QStringLiteral("LATCHING_RTA_SMALL_RADIUS"), tr("Subtract"),
                           QRect(78, 40, 110, 36));
    // Replaces the name MakeSwitch took from the translated label, so that it is the same in every
    // language.
    mSubtract->setObjectName(QStringLiteral("SonogramRTADifference"));
    (new cColouredWidget(mSonogramPanel, QColor(0, 0, 0)))->setGeometry(670, 13, 1, 90);

    // Built without MakeSwitch because it shows pictures in place of a label.
    mRange = new cSwitchWidget(mSonogramPanel);
    mRange->setObjectName(QStringLiteral("Range"));
    mRange->setGeometry(688, 37, 58, 41);
    // The form owns the images and the switch gets a bare pointer, which the form's destructor
    // takes back. The two entries are the switch's off and on states.
    mRangeImages = std::make_unique<cSwitchImages>(2);
    // Up and down get the same picture, so the look changes with the switch's state and not with
    // the finger on it.
    for (auto state : {cSwitchImages::DISPLAY_STATE_UP, cSwitchImages::DISPLAY_STATE_DOWN})
    {
        mRangeImages->SetPixmapFromFile(0, state, QString::fromLatin1(RESIZE_OFF_IMAGE));
        mRangeImages->SetPixmapFromFile(1, state, QString::fromLatin1(RESIZE_ON_IMAGE));
    }
    // A missing picture is traced and nothing more; the form is built all the same.
    for (const char *image : {RESIZE_OFF_IMAGE, RESIZE_ON_IMAGE})
        if (!QFile::exists(QString::fromLatin1(image)))
            ERR_TRACE("RTA range image missing: %s", image);
    mRange->SetSwitchImages(mRangeImages.get());
    // Set by hand to match what MakeSwitch does for latching switches: the new state is reported
    // with the press.
    mRange->SetPressActivated(true);
    mRangeText = MakeText(mSonogramPanel, Fonts()->mLabelStyle, QStringLiteral("Range"), QRect(688, 7, 58, 20),
                          Qt::AlignCenter);
    mRangeText->SetText(tr("Range"));
}

void cRTAForm::CreateTopRow()
{
    using namespace RTAFormControlsDetail;
    const cTouchScreenFontManager *fonts = Fonts();
    // The arrow's touch area starts at 14 and ends at 48, above the tabs, which begin at 53. Both
    // stay within reach when the controls panel shrinks to 80.
    mCollapse = MakeTransparentButton(mControlsPanel, QStringLiteral("CollapseArrow"),
                                      MOMENTARY_GREEN, QRect(355, 14, 60, 34));
    mDualView = MakeSwitch(mControlsPanel, QStringLiteral("LATCHING_RTA"), tr("Dual View"), QRect(504, 0, 70, 36));
    mMasterText = MakeText(mControlsPanel, fonts->mYellowTextStyle, QStringLiteral("MasterText"),
                           QRect(430, 0, 70, 36), Qt::AlignCenter);
    mFreeze = MakeSwitch(mControlsPanel, QStringLiteral("LATCHING_RTA"), tr("Freeze"), QRect(587, 0, 70, 36));
    mClear = MakeSwitch(mControlsPanel, QStringLiteral("MOMENTARY_RTA"), tr("Clear"), QRect(670, 0, 70, 36));
    // Freeze All and Clear All lie exactly over Freeze and Clear, so just one of each pair can be
    // in use at a time.
    mFreezeAll = MakeSwitch(mControlsPanel, QStringLiteral("LATCHING_RTA"), tr("Freeze All"), QRect(587, 0, 70, 36));
    mClearAll = MakeSwitch(mControlsPanel, QStringLiteral("MOMENTARY_RTA"), tr("Clear All"), QRect(670, 0, 70, 36));
    mLibraryButton = MakeSwitch(mControlsPanel, QStringLiteral("MOMENTARY_RTA_LIBRARY"),
                                QCoreApplication::translate("cUICommonTr", "Library", "Button label"),
                                QRect(25, 0, 100, 36));
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The source texts in mid grey (180, 180, 180).
    const sFontStyle &source = fonts->mSmallMidGreyTextStyle;
    // One line or two: the own text runs from 8 to 28, centred on 18, which is also where the two
    // RTA texts below meet (-2 to 18 and 18 to 38). It overlaps both, so either it or the pair may
    // show.
    mOwnSourceText = MakeText(mControlsPanel, source, QStringLiteral("OwnSourceText"),
                              QRect(140, 8, 205, 20), left);
    mRTA1SourceText = MakeText(mControlsPanel, source, QStringLiteral("RTA1SourceText"),
                               QRect(140, -2, 205, 20), left);
    mRTA2SourceText = MakeText(mControlsPanel, source, QStringLiteral("RTA2SourceText"),
                               QRect(140, 18, 205, 20), left);
}

void cRTAForm::CreateCropImages()
{
    using namespace RTAFormControlsDetail;
    const double s = cScreenScaling::GetScalingFactor();
    // Rounded to the nearest pixel, unlike the truncation elsewhere: at 1.25 the size is 78 by
    // 145, from 77.5 and 145.
    const QSize size(int(std::lround(62 * s)), int(std::lround(116 * s)));
    // Without the picture the form simply goes without crops, and no trace is written.
    if (!QFile::exists(QString::fromLatin1(CROP_IMAGE)))
        return;
    // Scaled once for all four places. QImage::scaled ignores the aspect ratio by default, so the
    // image fills the size exactly.
    const QImage image = QImage(QString::fromLatin1(CROP_IMAGE)).scaled(size);
    // The three panels already sit 7 below the top of their page. The signal generator's crop goes
    // on the page itself, so it needs that offset added to line up with the others.
    const QList<QPair<QWidget *, int>> places = {
        {mViewPanel, 0}, {mSonogramPanel, 0}, {mSourcePanel, 0}, {mSigGenPage, int(7 * s)}};
    for (const auto &place : places)
    {
        auto *crop = new cImageWidget(place.first);
        crop->SetImage(image, cImageWidget::STRETCHED);
        crop->setFixedSize(size);
        crop->move(0, place.second);
        // Created after the controls, a crop lies above them, so it has to let presses through.
        crop->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void cRTAForm::CreateSetupMenuPopup()
{
    const double s = cScreenScaling::GetScalingFactor();
    // This runs after the form's scaling pass, so every size in the menu is multiplied by the
    // factor here.
    const QSize size(int(std::lround(200 * s)), int(std::lround(150 * s)));
    auto *menu = new cFormContextMenu(size, this, tr("RTA Options"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200),
                                      false);
    menu->SetMenuPanelTitle(tr("Options"));
    menu->SetHelpTag(QStringLiteral("RTAOptions"));
    SetContextMenu(menu);
    // No parent is given, as the labelled component built below takes it in.
    mPeakBandSwitch = new cSwitchWidget(nullptr);
    mPeakBandSwitch->setObjectName(QStringLiteral("ShowPeakBandSwitch"));
    mPeakBandSwitch->setFixedSize(int(std::lround(55 * s)), int(std::lround(30 * s)));
    mPeakBandSwitch->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"));
    mPeakBandSwitch->SetState(0);
    auto *component = new cLabeledComponent(menu->GetMenuPanel());
    component->Init(tr("Show peak band\nin RTA Bar mode\nand GEQ"), RTAFormControlsDetail::Fonts()->mValueStyle,
                    mPeakBandSwitch, 2, LABEL_ALIGNMENT_ABOVE);
    component->setGeometry(cQVTScreenScaling::GetScaledGeometry(30, 52, 140, 90));
    // Made here and not in CreateWrappers, which has already run from CreateControlWidgets before
    // this switch exists. The number and form name in the wrapper's name keep the forms' switches
    // apart.
    mPeakBandWrapper = new cSwitchControlDriverWrapper(mPeakBandSwitch,
                                                       WrapperName(RTAControlProtocol::RTA_FORM_SHOW_PEAK_BAND_SWITCH));
}

void cRTAForm::CreateLibraryPopup()
{
    // Opened for this form's RTA number, which ties the popup to one of the two analysers.
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_RTA, std::string(), mRTANumber);
    const double s = cScreenScaling::GetScalingFactor();
    // Centred across the form's 790 design pixels, with its lower edge at 560. The library's own
    // size is used unscaled: at a factor of 1, one of 400 by 300 goes to (195, 260).
    mLibrary->move(int((790 * s - mLibrary->width()) * 0.5), int(560 * s - mLibrary->height()));
    // The library is the connection's context object, so the connection ends with it and the
    // lambda cannot open a deleted popup.
    connect(mLibraryButton, &cSwitchWidget::Released, mLibrary, [this] { mLibrary->Open(); });
}
