#include "QtGUIComponents/Widgets/LabeledComponent.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QWidgetItem>

cLabeledComponentLayout::cLabeledComponentLayout(int spacing, eLabelAlignment alignment, QWidget *parent)
    : QLayout(parent), mAlignment(alignment)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

cLabeledComponentLayout::~cLabeledComponentLayout()
{
    delete mLabelItem;
    delete mComponentItem;
}

void cLabeledComponentLayout::SetLabel(QWidget *label)
{
    delete mLabelItem;
    mLabelItem = new QWidgetItem(label);
    addChildWidget(label);
    invalidate();
}

void cLabeledComponentLayout::SetComponent(QWidget *component)
{
    addChildWidget(component);
    addItem(new QWidgetItem(component));
}

void cLabeledComponentLayout::addItem(QLayoutItem *item)
{
    delete mComponentItem;
    mComponentItem = item;
    invalidate();
}

int cLabeledComponentLayout::count() const
{
    return (mLabelItem != nullptr ? 1 : 0) + (mComponentItem != nullptr ? 1 : 0);
}

QLayoutItem *cLabeledComponentLayout::itemAt(int index) const
{
    switch (index)
    {
    case 0:
        return mLabelItem;
    case 1:
        return mComponentItem;
    default:
        return nullptr;
    }
}

QLayoutItem *cLabeledComponentLayout::takeAt(int index)
{
    QLayoutItem *item = itemAt(index);
    if (index == 0)
        mLabelItem = nullptr;
    else if (index == 1)
        mComponentItem = nullptr;
    return item;
}

Qt::Orientations cLabeledComponentLayout::expandingDirections() const
{
    return Qt::Orientations();
}

QSize cLabeledComponentLayout::sizeHint() const
{
    return minimumSize();
}

namespace LabeledComponentDetail
{
int OrMinusOne(int value)
{
    return value < 0 ? -1 : value;
}
} // namespace LabeledComponentDetail

QSize cLabeledComponentLayout::ComponentSize() const
{
    if (mComponentItem == nullptr)
        return QSize(-1, -1);
    const QSize hint = mComponentItem->sizeHint();
    return QSize(LabeledComponentDetail::OrMinusOne(hint.width()), LabeledComponentDetail::OrMinusOne(hint.height()));
}

QSize cLabeledComponentLayout::LabelSize() const
{
    if (mLabelItem == nullptr)
        return QSize(-1, -1);
    const QSize minimum = mLabelItem->minimumSize();
    return QSize(LabeledComponentDetail::OrMinusOne(minimum.width()),
                 LabeledComponentDetail::OrMinusOne(minimum.height()));
}

QSize cLabeledComponentLayout::minimumSize() const
{
    const QSize component = ComponentSize();
    const QSize label = LabelSize();
    int width = component.width();
    int height = component.height();
    if (mLabelItem != nullptr)
    {
        width = qMax(component.width(), label.width());
        height = component.height() + spacing() + label.height();
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void cLabeledComponentLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int x0 = area.x();
    const int y0 = area.y();
    const int w = area.width();
    const int h = area.height();
    const QSize component = ComponentSize();
    const QSize label = LabelSize();
    if (mLabelItem != nullptr)
    {
        const int x = w > label.width() ? x0 + (w - label.width()) / 2 : x0;
        const int y = mAlignment == LABEL_ALIGNMENT_BELOW ? y0 + (h - label.height()) : y0;
        mLabelItem->setGeometry(QRect(x, y, label.width(), label.height()));
    }
    if (mComponentItem == nullptr)
        return;
    const int gap = mLabelItem != nullptr ? label.height() + spacing() : 0;
    const int y = mAlignment == LABEL_ALIGNMENT_ABOVE ? y0 + gap : y0;
    const Qt::Orientations expanding = mComponentItem->expandingDirections();
    const int centredX = w > component.width() ? x0 + (w - component.width()) / 2 : x0;
    QRect placed;
    if (expanding == Qt::Orientations())
        placed = QRect(centredX, y, component.width(), component.height());
    else if (expanding == Qt::Vertical)
        placed = QRect(centredX, y, component.width(), qMax(h - gap, component.height()));
    else if (expanding == Qt::Horizontal)
        placed = QRect(x0, y, qMax(w, component.width()), component.height());
    else
        placed = QRect(x0, y, qMax(w, component.width()), qMax(h - gap, component.height()));
    mComponentItem->setGeometry(placed);
}

cLabeledComponent::cLabeledComponent(QWidget *parent) : QWidget(parent)
{
}

cLabeledComponent::cLabeledComponent(const QString &text, const sFontStyle &style, QWidget *control, QWidget *parent)
    : QWidget(parent)
{
    Init(text, style, control, 2, LABEL_ALIGNMENT_ABOVE);
}

cLabeledComponent::cLabeledComponent(QWidget *label, QWidget *control, QWidget *parent) : QWidget(parent)
{
    Init(label, control, 2, LABEL_ALIGNMENT_ABOVE);
}

cTextDisplay *cLabeledComponent::Init(const QString &text, const sFontStyle &style, QWidget *control, int spacing,
                                      eLabelAlignment alignment)
{
    QString name = text;
    name.remove(QLatin1Char('\n'));
    name.remove(QLatin1Char(' '));
    setObjectName(name);
    if (control != nullptr && control->objectName().isEmpty())
        control->setObjectName(name);
    auto *label = new cTextDisplay(text, style, this);
    Init(label, control, spacing, alignment);
    return label;
}

QWidget *cLabeledComponent::Init(QWidget *label, QWidget *control, int spacing, eLabelAlignment alignment)
{
    label->setObjectName(objectName() + QStringLiteral("Label"));
    auto *layout = new cLabeledComponentLayout(spacing, alignment);
    layout->SetLabel(label);
    if (control != nullptr)
        layout->SetComponent(control);
    delete this->layout();
    setLayout(layout);
    return label;
}
