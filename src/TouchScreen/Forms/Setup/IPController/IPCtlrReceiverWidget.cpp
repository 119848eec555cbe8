/*
 * Holds layer widgets in one fixed-size column and shows the one whose index is selected. AddLayer
 * registers a widget and LayerSelectionChanged switches between them; the selected index is
 * remembered, so a selection may come before its layer is added.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace IPCtlrReceiverWidgetDetail
{
int Scaled(int value)
{
    // Fractions are cut off: 25 at a factor of 1.5 gives 37.
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace IPCtlrReceiverWidgetDetail

cIPCtlrReceiverWidget::cIPCtlrReceiverWidget(QWidget *parent) : QWidget(parent), mLayout(new QVBoxLayout(this))
{
    using IPCtlrReceiverWidgetDetail::Scaled;
    setObjectName(QStringLiteral("IPCtlrReceiverWidget"));
    setFixedSize(Scaled(WIDTH), Scaled(HEIGHT));
    const int margin = Scaled(MARGIN);
    mLayout->setContentsMargins(margin, margin, margin, margin);
}

void cIPCtlrReceiverWidget::AddLayer(UBYTE index, cLayerWidget *widget)
{
    using IPCtlrReceiverWidgetDetail::Scaled;
    if (widget == nullptr)
        return;
    // Starts from the widget's own margins, so its top and bottom ones are kept.
    QMargins margins = widget->GetLayout()->contentsMargins();
    margins.setLeft(Scaled(25));
    margins.setRight(Scaled(20));
    widget->GetLayout()->setContentsMargins(margins);
    mLayout->addWidget(widget, 0, Qt::AlignLeft);
    mLayers.insert(index, widget);
    widget->setVisible(index == mSelectedLayer);
}

cLayerWidget *cIPCtlrReceiverWidget::GetLayerWidget(UBYTE index) const
{
    return mLayers.value(index, nullptr);
}

void cIPCtlrReceiverWidget::LayerSelectionChanged(UBYTE index)
{
    mSelectedLayer = index;
    // Hidden first, so that the layout never holds two layers at once.
    for (auto it = mLayers.cbegin(); it != mLayers.cend(); ++it)
        if (it.key() != index)
            it.value()->hide();
    // An index without a layer leaves all of them hidden until one is added for it.
    if (cLayerWidget *shown = GetLayerWidget(index))
        shown->show();
}
