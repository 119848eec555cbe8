/*
 * Lays out a receiver's status widgets once, in the constructor, from the layout it is given;
 * afterwards a derived panel changes their state through EnableDisplay, ShowLabelFonts, ShowMute
 * and ShowClip. ShowLabelFonts reads the enabled state, so it belongs after EnableDisplay. The
 * static calls at the end reach the owning form's dialog and local layer for the detailed popup,
 * and do nothing when there is no form.
 */
#include "TouchScreen/Forms/Processing/PreampStatusPanel.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"

namespace PreampStatusPanelDetail
{
// Null for a null form, and also when the form's dialog is not a cUserInterfaceDialog, since
// qobject_cast then yields null. PushHelp and PopHelp both rest on that and skip their work.
cUserInterfaceDialog *Dialog(const cFormBase *form)
{
    return qobject_cast<cUserInterfaceDialog *>(form != nullptr ? form->GetUserInterfaceDialog() : nullptr);
}

cTextDisplay *AddText(QWidget *panel, const QString &text, const sFontStyle &font, const char *name,
                      const QRect &geometry, Qt::Alignment alignment)
{
    auto *display = new cTextDisplay(text, font, panel);
    display->setObjectName(QString::fromLatin1(name));
    display->setGeometry(geometry);
    if (alignment != Qt::Alignment())
        display->SetAlignment(alignment);
    return display;
}

// Hands the widget back in its own type, so one expression can create, name and place it and still
// assign it to a typed member.
template <class tWidget> tWidget *Add(tWidget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}
} // namespace PreampStatusPanelDetail

cPreampStatusWidgets::cPreampStatusWidgets(QWidget *parent, const sPreampStatusLayout &layout) : QWidget(parent)
{
    using namespace PreampStatusPanelDetail;
    using ExternalDeviceChannelView::Font;
    using F = cTouchScreenFontManager;
    // The layout's rectangles are in this 150 by 150 space, and the press area at the end spans
    // the same size; a change here has to be made there too.
    resize(150, 150);
    mChannelName = AddText(this, tr("[ch. name]"), Font(&F::mLabelStyle), "mChannelName", layout.mChannelName,
                           layout.mChannelNameAlignment);
    mMuteIcon = Add(new cImageWidget(this), "MuteSwitch", layout.mMuteIcon);
    mBattery = new cExternalDeviceBatteryForm(this);
    mBattery->setObjectName(QStringLiteral("mBattBarsWidget"));
    mBattery->SetOrientation(cExternalDeviceBatteryForm::ORIENTATION_HORIZONTAL);
    mBattery->setGeometry(layout.mBattery);
    mRFLabel = AddText(this, tr("RF"), Font(&F::mSmallLabelStyle), "mRFLabel", layout.mRFLabel,
                       layout.mRFLabelAlignment);
    mRFMeter = Add(new cMeterWidget(this), "mRFMeter", layout.mRFMeter);
    mClip = Add(new cImageWidget(this), "mClip", layout.mClip);
    mPeakLabel = AddText(this, tr("Pk!"), Font(&F::mSmallLabelStyle), "mPeakLabel", layout.mPeakLabel,
                         layout.mPeakLabelAlignment);
    mAudioMeter = Add(new cMeterWidget(this), "mAudioMeter", layout.mAudioMeter);
    // Last, so it lies over everything it answers for.
    mPressArea = Add(new cColouredWidget(this, QColor(0, 0, 0, 0)), "mPressArea", QRect(0, 0, 150, 150));
    mPressArea->SetMouseReportingEnabled(true);
}

QList<QWidget *> cPreampStatusWidgets::DisplayWidgets() const
{
    // The press area is left out on purpose of this list, so whatever walks it leaves the press
    // area alone.
    return {mChannelName, mMuteIcon, mBattery, mRFLabel, mRFMeter, mClip, mPeakLabel, mAudioMeter};
}

void cPreampStatusWidgets::EnableDisplay(bool enabled)
{
    // Disables the widgets one by one instead of the panel: Qt sends no mouse input to a disabled
    // widget or its children, so disabling the panel would also stop presses.
    for (QWidget *widget : DisplayWidgets())
        widget->setEnabled(enabled);
}

void cPreampStatusWidgets::ShowLabelFonts()
{
    using ExternalDeviceChannelView::Font;
    using F = cTouchScreenFontManager;
    // Qt's isEnabled is also false while a parent is disabled, so the dimmed fonts appear then as
    // well.
    mRFLabel->SetFontStyle(Font(mRFLabel->isEnabled() ? &F::mSmallLabelStyle : &F::mSmallGreyTextStyle));
    mPeakLabel->SetFontStyle(Font(mPeakLabel->isEnabled() ? &F::mSmallLabelStyle : &F::mSmallGreyTextStyle));
    mChannelName->SetFontStyle(Font(mChannelName->isEnabled() ? &F::mLabelStyle : &F::mDimmedGreyStyle));
}

void cPreampStatusWidgets::ShowMute(UBYTE mute)
{
    // Any non-zero value counts as muted, so 1 and 255 give the same icon.
    mMuteIcon->SetImage(QImage(mute != 0 ? QStringLiteral(":/Icons/Muted_32.png")
                                         : QStringLiteral(":/Icons/Unmuted_32.png")),
                        cImageWidget::STRETCHED);
}

void cPreampStatusWidgets::ShowClip(UBYTE clip)
{
    mClip->SetImage(QImage(clip != 0 ? QStringLiteral(":/Icons/LED_ON_16.png")
                                     : QStringLiteral(":/Icons/LED_OFF_16.png")),
                    cImageWidget::STRETCHED);
}

void cPreampStatusWidgets::PushHelp(const cFormBase *form, const QString &tag)
{
    if (cUserInterfaceDialog *dialog = PreampStatusPanelDetail::Dialog(form))
        dialog->PushOverrideHelpTag(tag);
}

void cPreampStatusWidgets::PopHelp(const cFormBase *form)
{
    // Takes no tag: it undoes what PushHelp put on the dialog, so the two calls have to stay
    // paired.
    if (cUserInterfaceDialog *dialog = PreampStatusPanelDetail::Dialog(form))
        dialog->PopOverrideHelpTagGroup();
}

void cPreampStatusWidgets::ShowOnLocalLayer(cFormBase *form, QWidget *popup, const QRect &rect)
{
    if (form != nullptr)
        form->AddToLocalLayer(popup, rect, UI_LAYER_SUB_FORM, true);
}
