/*
 * Shows the quick names of one type as switch cells and tracks which cell is selected. Names come
 * from the shared client: the whole set is read at construction, on a change of type and when the
 * client reports a change to the shown type. A touch sends the cell's label out and moves the
 * selection. Storing takes two steps: the button only raises RequestNewQuickName, and the text
 * then comes in through QuickNameEditSetText, which needs a selected cell.
 */
#include "TouchScreen/Core/QuickNameWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>

namespace QuickNameWidgetDetail
{
constexpr int CELL_COUNT = QuickNameProtocol::NUMBER_OF_QUICK_NAMES;
constexpr int GRID_MARGIN = 9;
constexpr int GRID_SPACING = 10;

sFontStyle StoreStyle(bool disabled)
{
    // Static because the font style is given their addresses, which must stay valid after this
    // function returns.
    static const QColor white(255, 255, 255);
    static const QColor grey(0x58, 0x59, 0x5B);
    return sFontStyle{&cFontManager::Instance()->mScaledFont14, disabled ? &grey : &white};
}
} // namespace QuickNameWidgetDetail

cQuickNameWidget::cQuickNameWidget(eQuickNameType type, QWidget *parent) : QWidget(parent), mType(type)
{
    using namespace QuickNameWidgetDetail;
    setObjectName(QStringLiteral("QuickNameWidget"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    layout->addWidget(mPanel);
    mGrid = new QGridLayout(mPanel);
    mGrid->setContentsMargins(GRID_MARGIN, GRID_MARGIN, GRID_MARGIN, GRID_MARGIN);
    mGrid->setSpacing(GRID_SPACING);

    for (int index = 0; index < CELL_COUNT; ++index)
    {
        auto *cell = new cSwitchWidget(mPanel);
        cell->QObject::setObjectName(QStringLiteral("Cell%1").arg(index));
        cell->setFixedSize(CELL_WIDTH, CELL_HEIGHT);
        cell->SetStyle(QStringLiteral("QUICK_NAME_BUTTON"));
        // Off, and on while the cell is the selected one.
        cell->SetNumberOfStates(2);
        const sFontStyle &key = cTouchScreenFontManager::Instance()->mKeyboardKeyAltStyle;
        cell->SetFonts(key, key, key);
        cell->SetLabelText(QString(), QString());
        // Its state shows the selection, which this widget keeps.
        cell->SetMouseControlSuspended(true);
        // A cell reacts on press.
        connect(cell, &cSwitchWidget::Pressed, this, [this, cell] { CellReleased(cell); });
        mCells.append(cell);
    }
    mStore = new cSwitchWidget(mPanel);
    mStore->QObject::setObjectName(QStringLiteral("Store"));
    mStore->SetStyle(QStringLiteral("BLUE_RECT_BUTTON"));
    mStore->SetMomentary(true);
    mStore->setFixedSize(CELL_WIDTH, CELL_HEIGHT);
    mStore->SetFonts(StoreStyle(false), StoreStyle(false), StoreStyle(true));
    const QString store = QCoreApplication::translate("cQuickNameWidget", "Store");
    mStore->SetLabelText(store, store);
    connect(mStore, &cSwitchWidget::Released, this, &cQuickNameWidget::StoreButtonPressed);
    PopulateGridLayout();

    // Without a client the widget is still built, but its labels stay empty. The queued connection
    // makes the labels refresh from the event loop, not from inside the client's own call.
    if (cQuickNameManagerClient *client = Client())
        connect(client, &cQuickNameManagerClient::QuickNamesChanged, this, &cQuickNameWidget::QuickNamesChanged,
                Qt::QueuedConnection);
    UpdateCellNames();
}

cQuickNameWidget::~cQuickNameWidget() = default;

cQuickNameManagerClient *cQuickNameWidget::Client()
{
    return cUIManagerHolder::Instance()->GetHeld<cQuickNameManagerClient>(
        cUIManagerHolder::HELD_QUICK_NAME_MANAGER_CLIENT);
}

void cQuickNameWidget::PopulateGridLayout()
{
    // Fills row by row: index 7 lands in row 0, column 7, index 8 in row 1, column 0, and the last
    // of the 15 cells, index 14, in row 1, column 6. That leaves row 1, column 7 free for the
    // Store button; a sixteenth cell would share its place.
    for (int index = 0; index < mCells.size(); ++index)
        mGrid->addWidget(mCells.at(index), index / COLUMNS, index % COLUMNS, Qt::AlignCenter);
    mGrid->addWidget(mStore, ROWS - 1, COLUMNS - 1, Qt::AlignCenter);
}

QSize cQuickNameWidget::minimumSizeHint() const
{
    return QSize(90, 45);
}

QSize cQuickNameWidget::sizeHint() const
{
    return size();
}

int cQuickNameWidget::GetSelectedCell() const
{
    // Cells are never null, so looking up a null selection finds nothing and gives -1.
    return mCells.indexOf(mSelected);
}

void cQuickNameWidget::SetQuickNameType(eQuickNameType type)
{
    mType = type;
    UpdateCellNames();
}

void cQuickNameWidget::UpdateCellNames()
{
    cQuickNameManagerClient *client = Client();
    const QList<QString> names = client != nullptr ? client->GetQuickNames(mType) : QList<QString>();
    // A missing client gives an empty list and also ends here. The check comes before the first
    // label is written, so a short list leaves the old names standing as a whole; surplus names
    // are ignored.
    if (names.size() < mCells.size())
    {
        ERR_TRACE("More buttons than quick names");
        return;
    }
    // Both states get the same text, so selecting a cell does not change the name it shows.
    for (int index = 0; index < mCells.size(); ++index)
        mCells.at(index)->SetLabelText(names.at(index), names.at(index));
}

void cQuickNameWidget::QuickNamesChanged(eQuickNameType Type)
{
    if (Type == mType)
        UpdateCellNames();
}

void cQuickNameWidget::CellReleased(QWidget *Cell)
{
    auto *cell = qobject_cast<cSwitchWidget *>(Cell);
    if (cell == nullptr || !mCells.contains(cell))
    {
        ERR_TRACE("A button has been linked that we have no record of!");
        if (cell == nullptr)
            return;
    }
    // Emitted before the selection moves: a directly connected slot that calls GetSelectedCell
    // still gets the previous cell.
    emit QuickNameSelected(cell->GetLabelText());
    // Clearing the old cell before setting the new one also suits a second touch on the same cell,
    // which goes to 0 and back to 1 and stays selected.
    if (mSelected != nullptr)
        mSelected->SetState(0);
    mSelected = cell;
    mSelected->SetState(1);
}

void cQuickNameWidget::QuickNameEditSetText(QString Text)
{
    // With nothing selected there is no cell to store into, so the text is dropped.
    if (mSelected == nullptr)
        return;
    // The label changes at once, without waiting for the client's change signal; without a client
    // the name is changed on the cell alone.
    mSelected->SetLabelText(Text, Text);
    const int index = mCells.indexOf(mSelected);
    if (cQuickNameManagerClient *client = Client())
        client->SetQuickNameAtIndex(mType, Text, UBYTE(index >= 0 ? index : 255));
}

void cQuickNameWidget::StoreButtonPressed()
{
    emit RequestNewQuickName();
}
