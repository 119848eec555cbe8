/*
 * Asks the layer under the pointer how a dragged block would fit and shows the answer as an icon
 * and a text on the floating widget. HoverEnter keeps the answer in mHoverState, UpdateHoverState
 * looks it up in a fixed table, and HoverLeave hides both parts again. Separately, the first
 * resize that finds the message sticking out widens the widget with a spacer, and ActiveGeometry
 * takes that extra width off again.
 */
#include "QVTQtGUIComponents/ChannelStrips/DraggableBlock.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"
#include "QVTQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"

#include <QCoreApplication>
#include <QLayout>
#include <QSpacerItem>

namespace DraggableBlockDetail
{
// The project's 12-point regular light-grey style.
constexpr int LIGHT_GREY_12_POINT = 12;
constexpr int MESSAGE_WIDTH = 400;
constexpr int ICON_SIDE = 28;
constexpr int MARGIN = 18;

struct sHoverLook
{
    const char *mIcon;
    const char *mMessage;
};

// Indexed by mHoverState, so the rows must stay in the order of
// cLayerWidgetBase::eLayersHaveSpace: an answer of 2 (LAYERS_WRAP_NO_SPACE) picks the third row.
const sHoverLook HOVER_LOOKS[] = {
    {"TICK_LIST", ""},
    {"INFORMATION", QT_TRANSLATE_NOOP("cDraggableWidget", "Will wrap to next layer!")},
    {"WARNING", QT_TRANSLATE_NOOP("cDraggableWidget", "Will wrap to next layer! Not enough space for all strips.")},
    {"WARNING", QT_TRANSLATE_NOOP("cDraggableWidget", "Not enough space for all strips.")},
};
} // namespace DraggableBlockDetail

cDraggableBlock::cDraggableBlock(int count, int stripWidth, QWidget *parent)
    : cDraggableWidget(parent), mCount(count), mStripWidth(stripWidth), mIcon(new cImageWidget(this)),
      mMessage(new cOutlinedTextDisplay(this)), mSpacer(new QSpacerItem(0, 0))
{
    using namespace DraggableBlockDetail;
    mMessage->setFixedWidth(MESSAGE_WIDTH);
    mMessage->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    mMessage->SetFontStyle(cProjectFontManager::Instance()->Style(LIGHT_GREY_12_POINT));
    mMessage->move(32, -10);
    mIcon->hide();
    mMessage->hide();
}

cDraggableBlock::~cDraggableBlock()
{
    // A layout takes ownership of an item added to it, so the spacer is deleted here only if it
    // was never handed over.
    if (!mSpacerInLayout)
        delete mSpacer;
}

void cDraggableBlock::HoverEnter(cDropReceiver *receiver)
{
    QWidget *widget = receiver != nullptr ? receiver->GetReceiverWidget() : nullptr;
    auto *strip = qobject_cast<cChannelStripDropReceiverBase *>(widget);
    if (auto *layer = qobject_cast<cLayerWidgetBase *>(widget != nullptr ? widget->parentWidget() : nullptr))
        mHoverState = layer->DoLayersHaveSpace(strip, mCount);
    UpdateHoverState();
}

void cDraggableBlock::UpdateHoverState()
{
    using namespace DraggableBlockDetail;
    const sHoverLook &look = HOVER_LOOKS[mHoverState >= 0 && mHoverState <= 3 ? mHoverState : 0];
    mIcon->setGeometry(0, 0, ICON_SIDE, ICON_SIDE);
    mIcon->SetIcon(QString::fromLatin1(look.mIcon), cImageWidget::FIXED_TO_IMAGE);
    mMessage->SetText(QCoreApplication::translate("cDraggableWidget", look.mMessage));
    mIcon->show();
    mMessage->show();
    mIcon->raise();
}

void cDraggableBlock::HoverLeave()
{
    mIcon->hide();
    mMessage->hide();
}

QRect cDraggableBlock::ActiveGeometry() const
{
    using namespace DraggableBlockDetail;
    const int spacing = layout() != nullptr ? layout()->spacing() : 0;
    // With strips 100 wide the left edge moves by 18 - 50 = -32, to a point outside the widget;
    // the right edge moves in past the spacer and the gap before it.
    return geometry().adjusted(MARGIN - mStripWidth / 2, MARGIN, -(mExtraWidth + spacing), 0);
}

void cDraggableBlock::resizeEvent(QResizeEvent *event)
{
    cDraggableWidget::resizeEvent(event);
    // right() is the last pixel inside, hence width() - 1. The message spans x 32 to 431, so a
    // widget 300 wide gives 431 - 299 = 132 and grows to 432.
    const int beyond = mMessage->geometry().right() - (width() - 1);
    if (beyond <= 0 || mSpacerInLayout || layout() == nullptr)
        return;
    mExtraWidth = beyond;
    mSpacer->changeSize(beyond, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    layout()->addItem(mSpacer);
    // Set before setFixedWidth, whose resize comes back into this handler and must not add the
    // spacer twice.
    mSpacerInLayout = true;
    setFixedWidth(width() + beyond);
}
