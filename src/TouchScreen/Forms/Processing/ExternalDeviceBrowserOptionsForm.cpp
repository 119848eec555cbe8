/*
 * Lays out a row of captioned switches for choosing how the device list is sorted and turns the
 * chosen one into a signal. A pick travels from the radio button container through
 * RadioButtonChanged to DeviceListSortOrderChanged; an order set from outside goes into the
 * container and comes back along the same path. Order value, table row, container index and place
 * in mButtons are one and the same number, so they must change together.
 */
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserOptionsForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace ExternalDeviceBrowserOptionsFormDetail
{
const sFontStyle &LabelStyle()
{
    return cTouchScreenFontManager::StyleOf(&cTouchScreenFontManager::mLabelStyle);
}

struct sOrderWidgets
{
    const char *mCaption;
    const char *mSwitchName;
    const char *mLabelName;
};

// Rows follow the enum values, since the row number is cast to eDeviceListOrder. The macro only
// marks the captions for translation; tr looks them up when the form is built.
const sOrderWidgets ORDERS[cExternalDeviceBrowserOptionsForm::NUMBER_OF_ORDERS] = {
    {QT_TRANSLATE_NOOP("cExternalDeviceBrowserOptionsForm", "Node"), "mSortByNodeSwitch", "mSortByNodeLabel"},
    {QT_TRANSLATE_NOOP("cExternalDeviceBrowserOptionsForm", "Device"), "mSortByDeviceSwitch", "mSortByDeviceLabel"},
    {QT_TRANSLATE_NOOP("cExternalDeviceBrowserOptionsForm", "Channel"), "mSortByChannelSwitch",
     "mSortByChannelLabel"},
    {QT_TRANSLATE_NOOP("cExternalDeviceBrowserOptionsForm", "Assigned"), nullptr, "mSortByAssignmentLabel"},
};
} // namespace ExternalDeviceBrowserOptionsFormDetail

cExternalDeviceBrowserOptionsForm::cExternalDeviceBrowserOptionsForm(const cControlData &controlData,
                                                                     cStyledPanel *parent)
    : cFormBase(controlData, parent)
{
    using namespace ExternalDeviceBrowserOptionsFormDetail;
    setObjectName(QStringLiteral("ExternalDeviceBrowserOptionsForm"));
    if (parent != nullptr)
        setFixedSize(parent->size());
    mLabel = new cTextDisplay(tr("Sort device list by"), LabelStyle(), this);
    mLabel->setObjectName(QStringLiteral("mDeviceListSortingOptionLabel"));
    mLabel->setGeometry(20, 50, 250, 30);
    mLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mRadioButtons = new cRadioButtonContainer(this);
    for (int order = 0; order < NUMBER_OF_ORDERS; ++order)
    {
        const sOrderWidgets &widgets = ORDERS[order];
        auto *label = new cTextDisplay(tr(widgets.mCaption), LabelStyle(), this);
        label->setObjectName(QLatin1String(widgets.mLabelName));
        label->setGeometry(25 + 90 * order, 90, 80, 30);
        label->SetAlignment(Qt::AlignCenter);
        auto *button = new cSwitchWidget(this);
        if (widgets.mSwitchName != nullptr)
            button->setObjectName(QLatin1String(widgets.mSwitchName));
        button->SetNumberOfStates(2);
        SetSwitchStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        // Label and switch share a centre: for order 3 the label spans 295 to 375 and the switch
        // 305 to 365, both centred on 335.
        button->setGeometry(35 + 90 * order, 120, 60, 30);
        mRadioButtons->AddButton(button);
        mButtons[size_t(order)] = button;
    }
    // Connected after the buttons are added, so nothing the container signals while it is being
    // filled leaves the form as a choice.
    connect(mRadioButtons, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cExternalDeviceBrowserOptionsForm::RadioButtonChanged);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    setVisible(true);
    setEnabled(true);
}

void cExternalDeviceBrowserOptionsForm::RadioButtonChanged(UBYTE Index)
{
    if (Index < NUMBER_OF_ORDERS)
        emit DeviceListSortOrderChanged(cExternalDeviceBrowserPanel::eDeviceListOrder(Index));
}

void cExternalDeviceBrowserOptionsForm::ChangeDeviceListOrder(cExternalDeviceBrowserPanel::eDeviceListOrder SortOrder)
{
    // The range is checked before the cast to UBYTE, which would turn 256 into 0 and select Node.
    if (int(SortOrder) < 0 || int(SortOrder) >= NUMBER_OF_ORDERS)
        return;
    mRadioButtons->SetSelectedButtonIndex(UBYTE(SortOrder));
}

cExternalDeviceBrowserPanel::eDeviceListOrder cExternalDeviceBrowserOptionsForm::GetDeviceListOrder() const
{
    for (int order = 0; order < NUMBER_OF_ORDERS; ++order)
        if (mButtons[size_t(order)]->GetIsOn())
            return cExternalDeviceBrowserPanel::eDeviceListOrder(order);
    // With no switch on, node order is the answer.
    return cExternalDeviceBrowserPanel::ORDER_NODE;
}
