/*
 * Shows the selected entry of a list box as text and opens the list in a popup. PrimaryInit has to
 * come first, as it makes or takes the list box and makes the text display; Init then hands the
 * list box to a new popup and registers the selector with its owner. A press marks the selector as
 * open, the release shows the popup, and the popup's close signal clears the mark. A new selection
 * comes back from the list box, refreshes the text and goes out as CurrentIndexChanged. Background
 * images are rebuilt only when a paint finds them stale.
 */
#include "QVTQtGUIComponents/ListSelectionWidget.h"

#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QPainter>

cListSelectionWidget::cListSelectionWidget(const cControlData &controlData, QWidget *parent, bool primaryInit)
    : cSingleTouchWidget(parent), cControlData(controlData)
{
    if (primaryInit)
        PrimaryInit(nullptr);
}

// The shared flag can still be read after the owner has gone, so it is tested before
// mRegisteredWith is followed.
cListSelectionWidget::~cListSelectionWidget()
{
    // A form's register must not keep a dead selector.
    if (mRegisteredWith != nullptr && mRegisterAlive && *mRegisterAlive)
        mRegisteredWith->RemoveListSelectionWidget(this);
}

// Call it once for each selector: a second call would connect again, and one SetCurrentIndexSignal
// would then set the index twice.
void cListSelectionWidget::PrimaryInit(cListboxWidget *listbox)
{
    mImagesStale = true;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    mListbox = listbox != nullptr ? listbox : new cListboxWidget(static_cast<int>(GetControlFlags()), this);
    mPopup = nullptr;
    mTextDisplay = new cTextDisplay(this);
    mDisplayState = false;
    mMousePressRedirect = false;
    mMouseReleaseRedirect = false;
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this, &cListSelectionWidget::SelectedItemChanged);
    connect(mListbox, &cListboxWidget::SelectedItemDescriptionChanged, this,
            &cListSelectionWidget::SelectedItemDescriptionChanged);
    // Queued, so the index is set later from the event loop and not inside the emitting call.
    connect(this, &cListSelectionWidget::SetCurrentIndexSignal, this, &cListSelectionWidget::SetCurrentIndex,
            Qt::QueuedConnection);
}

void cListSelectionWidget::Init(cListSelectionWidgetParent *parent, QWidget *parentWidget, const sFontStyle &shown,
                                const sFontStyle &selected, const sFontStyle &normal, const sFontStyle &touched,
                                const sFontStyle &inactive)
{
    // The popup moves the list box into its own panel; mListbox remains a plain pointer to it for
    // the item methods.
    mPopup = new cListSelectionPopup(parent, parentWidget, mListbox);
    connect(mPopup, &cListSelectionPopup::DisplayStateChanged, this, &cListSelectionWidget::DisplayStateChanged);
    mTextDisplay->SetFontStyle(shown);
    mListbox->SetFontStyles(selected, normal, touched, inactive);
    if (parent != nullptr)
    {
        parent->AddListSelectionWidget(this);
        mRegisteredWith = parent;
        mRegisterAlive = parent->GetAliveToken();
    }
}

QSize cListSelectionWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListSelectionWidget::minimumSizeHint() const
{
    return QSize(50, 20);
}

void cListSelectionWidget::setObjectName(const QString &name)
{
    cSingleTouchWidget::setObjectName(name);
    if (mListbox != nullptr)
        mListbox->setObjectName(QString("%1ListBox").arg(name));
}

void cListSelectionWidget::AddItem(const QString &text, bool allowDuplicates)
{
    if (allowDuplicates || !mListbox->ContainsItem(text))
        mListbox->AddItem(text);
}

void cListSelectionWidget::AddItemLater(const QString &text, bool allowDuplicates)
{
    if (allowDuplicates || !mListbox->ContainsItem(text))
        mListbox->AddItemLater(text);
}

void cListSelectionWidget::AddItem(cAbstractListItem *item, bool allowDuplicates)
{
    if (allowDuplicates || !mListbox->ContainsItem(item))
        mListbox->AddItem(item);
}

void cListSelectionWidget::AddItemLater(cAbstractListItem *item, bool allowDuplicates)
{
    if (allowDuplicates || !mListbox->ContainsItem(item))
        mListbox->AddItemLater(item);
}

void cListSelectionWidget::UpdateList()
{
    mListbox->UpdateList();
}

// An unknown text changes nothing. Otherwise Update runs whether or not the list box reports a
// change of selection.
void cListSelectionWidget::RemoveItem(const QString &text)
{
    if (!mListbox->ContainsItem(text))
        return;
    mListbox->RemoveItem(text);
    Update();
}

void cListSelectionWidget::RemoveAllItems()
{
    mListbox->RemoveAllItems();
    Update();
}

void cListSelectionWidget::RemoveAndDeleteAllItems()
{
    mListbox->RemoveAndDeleteAllItems();
    Update();
}

int cListSelectionWidget::Count() const
{
    return mListbox->Count();
}

int cListSelectionWidget::CurrentIndex() const
{
    return mListbox->GetSelectedIndex();
}

cAbstractListItem *cListSelectionWidget::CurrentItem() const
{
    return mListbox->GetSelectedItem();
}

QString cListSelectionWidget::GetSelectedItemText() const
{
    cAbstractListItem *item = mListbox->GetSelectedItem();
    return item != nullptr ? item->GetDescription() : QString();
}

void cListSelectionWidget::Update()
{
    mTextDisplay->SetText(mListbox->GetSelectedItemDescription());
}

void cListSelectionWidget::SetSelectedItemFontStyle(const sFontStyle &style)
{
    mTextDisplay->SetFontStyle(style);
}

void cListSelectionWidget::SetListItemWidth(int width)
{
    if (mPopup != nullptr)
        mPopup->SetWidth(width);
}

void cListSelectionWidget::OpenListBox()
{
    if (mPopup != nullptr)
        mPopup->Display();
}

// The popup's Close would ask for disconnection and announce false even for a list that is not
// open, so its state is tested first.
void cListSelectionWidget::CloseListBox()
{
    if (mPopup != nullptr && mPopup->IsDisplayed() && mPopup->HasParent())
        mPopup->Close();
}

// The popup hangs on the widget given to Init and not on the selector, so hiding the selector
// alone would not take an open list away.
void cListSelectionWidget::setVisible(bool visible)
{
    if (!visible)
        CloseListBox();
    cSingleTouchWidget::setVisible(visible);
}

// The text is refreshed before the signal, so a receiver that looks at the text display finds the
// new entry.
void cListSelectionWidget::SelectedItemChanged()
{
    Update();
    emit CurrentIndexChanged(mListbox->GetSelectedIndex());
}

void cListSelectionWidget::SelectedItemDescriptionChanged(QString)
{
    Update();
}

// A press has already set the state and announced it, so the popup's own true is dropped here.
// After OpenListBox it passes, as no press came before it.
void cListSelectionWidget::DisplayStateChanged(bool Visible)
{
    if (Visible == mDisplayState)
        return;
    mDisplayState = Visible;
    cDrawingUtility::Update(this);
    emit DisplayStateChangedSignal(Visible);
}

void cListSelectionWidget::SetCurrentIndex(int Index)
{
    if (Index >= 0)
    {
        mListbox->SetIndex(Index, true);
        mListbox->SetLocationFlag(true);
    }
    else
        mListbox->SetNoSelectedItem();
    Update();
}

// The first signal is queued, so receivers connected directly to the second one run before the
// index has changed.
void cListSelectionWidget::SetCurrentIndexSquish(int Index)
{
    emit SetCurrentIndexSignal(Index);
    emit SetCurrentIndexBySquishSignal();
}

void cListSelectionWidget::BeginGesture(QPoint)
{
    if (mDisplayState)
        return;
    mDisplayState = true;
    cDrawingUtility::Update(this);
    emit DisplayStateChangedSignal(true);
}

// The point is ignored: lifting the finger outside the selector opens the list too, in keeping
// with the open state announced at the press.
void cListSelectionWidget::EndGesture(QPoint)
{
    if (mPopup != nullptr)
        mPopup->Display();
}

void cListSelectionWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cListSelectionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cListSelectionWidget::resizeEvent(QResizeEvent *event)
{
    cSingleTouchWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // For a size of 200 by 40 the text starts at 10 and is 200 - 50 = 150 wide; it ends at 160,
    // where the square handle of 40 begins.
    mTextRect = QRect(static_cast<int>(0.25 * h), 0, static_cast<int>(w - 1.25 * h), h);
    mTextDisplay->setGeometry(mTextRect);
    mTextDisplay->SetMargin(4);
    mHandleRect = QRect(w - h, 0, h, h);
    mImagesStale = true;
}

void cListSelectionWidget::changeEvent(QEvent *event)
{
    cSingleTouchWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        mImagesStale = true;
        cDrawingUtility::Update(this);
    }
}

namespace ListSelectionWidgetDetail
{
// A new pixmap has undefined content, hence the transparent fill; a null image from the factory
// leaves its part unpainted. The size must not be empty, which CreatePixmaps checks.
QPixmap Compose(const QSize &size, const QRect &handle, const QString &style)
{
    QPixmap image(size);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    auto *factory = cGraphicsFactory::Instance();
    const QImage base = factory->GetImage<cProjectGraphicsFactory::ListSelectionWidgetBase>(size, style);
    if (!base.isNull())
        painter.drawImage(QPoint(0, 0), base);
    const QImage knob = factory->GetImage<cProjectGraphicsFactory::ListSelectionWidgetHandle>(handle.size(), style);
    if (!knob.isNull())
        painter.drawImage(handle.topLeft(), knob);
    return image;
}
} // namespace ListSelectionWidgetDetail

// An override has to go through SetBackgroundPixmaps or this method, since only these two clear
// the private stale flag; otherwise it would run again at each paint.
void cListSelectionWidget::CreatePixmaps()
{
    mImagesStale = false;
    if (size().isEmpty())
    {
        mImage = QPixmap();
        mDisabledImage = QPixmap();
        return;
    }
    mImage = ListSelectionWidgetDetail::Compose(size(), mHandleRect, QString(""));
    mDisabledImage = ListSelectionWidgetDetail::Compose(size(), mHandleRect, QString("DISABLED"));
}

// The images hold until a resize or an enable change marks them stale. The next paint then calls
// CreatePixmaps, which replaces them unless it is overridden.
void cListSelectionWidget::SetBackgroundPixmaps(const QPixmap &image, const QPixmap &disabled)
{
    mImagesStale = false;
    mImage = image;
    mDisabledImage = disabled;
}

void cListSelectionWidget::paintEvent(QPaintEvent *)
{
    if (mImagesStale)
        CreatePixmaps();
    // The flag is looked at first, so several resizes between two paints cost one rebuild.
    const QPixmap &image = isEnabled() ? mImage : mDisabledImage;
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, image);
}
