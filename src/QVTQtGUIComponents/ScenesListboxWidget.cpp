/*
 * Shows the scene list, choosing each row's background from the selected, go and touched indexes,
 * and limits selection to an allowed range of scenes. The list box holds the indexes and the
 * range; its drawing area reads them back while painting and holds the display switches.
 * Selections arrive through SetIndex, through UpdateToPos as a control position, or through
 * SetCurrentAndGoIndex as a pair, and EnsureIndexIsVisible scrolls to suit. The picker at the end
 * wraps such a list box and forwards to it.
 */
#include "QVTQtGUIComponents/ScenesListboxWidget.h"

#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"

#include <QPropertyAnimation>

#include <cmath>
#include <cstdlib>

namespace ScenesListboxWidgetDetail
{
// Negative, so that neither can be mistaken for an index into the row images; they stand for the
// base class's plain and touched pixmaps.
constexpr int ROW_BASE_DEFAULT = -1;
constexpr int ROW_BASE_TOUCHED = -2;

// Indexed by the ROW_ values that ChooseRow returns, so the order here must match them.
const char *const gRowImageNames[cScenesListboxBoxWidget::ROW_IMAGE_COUNT] = {
    "SELECTED",         "SELECTED NEXT",         "SELECTED STORE",        "TFTACTIVE NEXT",
    "NEXT",             "SELECTED SPECIAL",      "TFTACTIVE",             "TFTACTIVE SPECIAL",
    "SELECTED NEXT SPECIAL", "NEXT SPECIAL TFTACTIVE", "LAST SELECTED"};
} // namespace ScenesListboxWidgetDetail

// ---------------------------------------------------------------- drawing area

const char *cScenesListboxBoxWidget::RowImageName(int image)
{
    // Out-of-range values, including the two negative row codes, give an empty string instead of
    // reading past the table.
    return image >= 0 && image < ROW_IMAGE_COUNT ? ScenesListboxWidgetDetail::gRowImageNames[image] : "";
}

cScenesListboxBoxWidget::cScenesListboxBoxWidget(cScenesListboxWidget *listbox)
    : cListboxBoxWidget(listbox), mScenesListbox(listbox)
{
}

void cScenesListboxBoxWidget::CreatePixmaps()
{
    // Must run first, since the row images take their size from the plain pixmap made for the base
    // class.
    cListboxBoxWidget::CreatePixmaps();
    const QSize size = PlainItemPixmap().size();
    for (int i = 0; i < ROW_IMAGE_COUNT; ++i)
    {
        const QImage image = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ListboxItemBackground>(
            size, QString::fromLatin1(RowImageName(i)));
        // A missing image becomes a null pixmap, so no image from an earlier call is left behind.
        mRowImages[i] = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    }
}

bool cScenesListboxBoxWidget::SceneGoOnTouch() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cPreferencesManagerClient *preferences = holder->GetPreferencesManagerClient();
    cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
    // Without a preferences client the answer is no. With the preference on, an automatic update,
    // remote or local, still suspends it; without a scene client the preference alone decides.
    if (preferences == nullptr || !preferences->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH))
        return false;
    return scenes == nullptr ||
           (scenes->GetRemoteSceneUpdateState() != cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC &&
            scenes->GetLocalSceneUpdateState() != cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC);
}

// The tests run in order of rank: inactive, selected, go, touched, plain. The touched and inactive
// flags are only ever set to true here, so the caller must pass them in as false; selected is
// always written.
int cScenesListboxBoxWidget::ChooseRow(unsigned short index, bool &selected, bool &touched, bool &inactive) const
{
    using namespace ScenesListboxWidgetDetail;
    const int i = index;
    const int S = mScenesListbox->GetSelectedIndex();
    const int N = mScenesListbox->GetGoIndex();
    const int T = mScenesListbox->GetTouchedIndex();
    const bool ext = mScenesListbox->IsDisplayedAsConnected();
    const bool HS = mHighlightSelection;
    const bool DLS = mDisplayLastSelection;
    const bool SP = mDisplaySpecial;
    selected = i == S;
    if (mScenesListbox->IsItemInactive(i) || mScenesListbox->IsItemAppearingInactive(i))
    {
        inactive = true;
        return ROW_BASE_DEFAULT;
    }
    if (i == S)
    {
        // With highlighting off the selected row looks plain, and the flag is withdrawn to match.
        if (!HS)
        {
            selected = false;
            return ROW_BASE_DEFAULT;
        }
        const bool touchGo = SceneGoOnTouch();
        // Shown as connected with go-on-touch active: if rows S and N are both 4, row 4 gets
        // "TFTACTIVE NEXT", or "NEXT SPECIAL TFTACTIVE" with the special display on. If N is 5,
        // row 4 gets "TFTACTIVE".
        if (ext && touchGo)
            return i == N ? (SP ? ROW_NEXT_SPECIAL_TFTACTIVE : ROW_TFTACTIVE_NEXT)
                          : (SP ? ROW_TFTACTIVE_SPECIAL : ROW_TFTACTIVE);
        if (ext)
            return i == N ? (DLS ? ROW_LAST_SELECTED : ROW_TFTACTIVE_NEXT) : ROW_SELECTED_STORE;
        if (touchGo)
            return i == N ? (SP ? ROW_SELECTED_NEXT_SPECIAL : ROW_SELECTED_NEXT)
                          : (SP ? ROW_SELECTED_SPECIAL : ROW_SELECTED);
        return i == N ? ROW_SELECTED_NEXT : ROW_SELECTED_STORE;
    }
    // Reached only when the go row differs from the selected one. It reports itself as selected
    // too, unless the list is shown as connected without highlighting.
    if (i == N)
    {
        if (ext && !HS)
            return ROW_BASE_DEFAULT;
        selected = true;
        return ext && DLS ? ROW_LAST_SELECTED : ROW_NEXT;
    }
    if (i == T)
    {
        touched = true;
        return ROW_BASE_TOUCHED;
    }
    return ROW_BASE_DEFAULT;
}

const QPixmap *cScenesListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem *item,
                                                         bool &selected, bool &touched, bool &inactive)
{
    if (item != nullptr && item->HasNoBackground())
        return nullptr;
    const int row = ChooseRow(index, selected, touched, inactive);
    if (row == ScenesListboxWidgetDetail::ROW_BASE_TOUCHED)
        return &TouchedItemPixmap();
    // The touched code was handled above, so a negative value here can only be the plain row.
    if (row < 0)
        return &PlainItemPixmap();
    return &mRowImages[row];
}

QString cScenesListboxBoxWidget::GetRowImageName(unsigned short index)
{
    bool selected = false;
    bool touched = false;
    bool inactive = false;
    const int row = ChooseRow(index, selected, touched, inactive);
    if (row == ScenesListboxWidgetDetail::ROW_BASE_TOUCHED)
        return QStringLiteral("TOUCHED");
    if (row < 0)
        return QStringLiteral("DEFAULT");
    return QString::fromLatin1(RowImageName(row));
}

// ---------------------------------------------------------------- list box

cScenesListboxWidget::cScenesListboxWidget(int controlFlags, QWidget *parent) : cQVTListboxWidget(controlFlags, parent)
{
    // The drawing area is replaced before anything else, as the display switches live in it.
    SetListboxBoxWidget(new cScenesListboxBoxWidget(this));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // This preference and the automatic update state both feed SceneGoOnTouch, so a change of
    // either has to redraw the rows.
    if (cPreferencesManagerClient *preferences = holder->GetPreferencesManagerClient())
        connect(preferences, &cPreferencesManagerClient::SceneGoOnTouchChange, this, &cListboxWidget::UpdateList,
                Qt::QueuedConnection);
    if (cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient())
        connect(scenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cListboxWidget::UpdateList, Qt::QueuedConnection);
}

cScenesListboxBoxWidget *cScenesListboxWidget::ScenesSurface() const
{
    // Null if the drawing area is of another class; the accessors below then read false and ignore
    // writes.
    return qobject_cast<cScenesListboxBoxWidget *>(GetListboxBoxWidget());
}

bool cScenesListboxWidget::IsAllowed(int index) const
{
    // One bound above LAST_SCENE_INDEX lifts the whole limit, and so does a selected cue list.
    // Otherwise both ends are included: 10 to 20 allows 10 and 20 but not 21.
    return mAllowedStart > LAST_SCENE_INDEX || mAllowedEnd > LAST_SCENE_INDEX || mCueListSelected ||
           (index >= mAllowedStart && index <= mAllowedEnd);
}

void cScenesListboxWidget::MarkRows()
{
    // The marks are stored per row, so this must run again when the range, the cue list state or
    // the rows change.
    for (int i = 0; i < Count(); ++i)
        SetItemAppearsActive(i, IsAllowed(i));
}

void cScenesListboxWidget::SetAllowedScenesRange(UWORD start, UWORD end)
{
    mAllowedStart = start;
    mAllowedEnd = end;
    MarkRows();
}

void cScenesListboxWidget::SetAllowedScenesStartNumber(UWORD start)
{
    mAllowedStart = start;
    MarkRows();
}

void cScenesListboxWidget::SetAllowedScenesEndNumber(UWORD end)
{
    mAllowedEnd = end;
    MarkRows();
}

void cScenesListboxWidget::SetCueListSelected(bool selected)
{
    if (selected == mCueListSelected)
        return;
    mCueListSelected = selected;
    MarkRows();
}

void cScenesListboxWidget::UpdateScenesList()
{
    MarkRows();
}

void cScenesListboxWidget::SetIndex(int index, bool jumpToItem)
{
    // A scene outside the range is dropped without a signal. The test uses the index as given,
    // before it is clamped to the list.
    if (!mCueListSelected && !IsAllowed(index))
        return;
    // An empty list has no row to select, but its listeners still hear
    // that the selection stayed where it was.
    if (Count() == 0)
    {
        emit SelectedItemChanged(false);
        return;
    }
    // In a list of 20 rows an index of 25 selects row 19.
    const int clamped = qBound(0, index, Count() - 1);
    const bool changed = clamped != GetSelectedIndex();
    if (changed)
    {
        SetSelectionIndexes(clamped, clamped);
        SetJumpFlag(jumpToItem);
        SetLocationFlag(true);
        RecalculateFloatValue();
        RepaintSurface();
    }
    // Also emitted when the row stays the same; the argument tells listeners which case it is.
    emit SelectedItemChanged(changed);
}

void cScenesListboxWidget::UpdateToPos(float position)
{
    // The position is stored at once, while the list itself is changed later from the widget's own
    // event loop. A call from another thread therefore does not touch the widget directly.
    mPosition.store(position);
    QMetaObject::invokeMethod(
        this, [this, position]() { ApplyPosition(position); }, Qt::QueuedConnection);
}

void cScenesListboxWidget::ApplyPosition(float position)
{
    const int n = Count();
    if (n == 0)
        return;
    // At least one step, so that a single row does not lead to a division by zero below.
    const int steps = n >= 3 ? n - 1 : 1;
    // Rounds up: with 10 rows there are 9 steps, and 0.5 gives 4.5 and so row 5. Only a position
    // of 0 or less reaches row 0.
    int target = qBound(0, static_cast<int>(std::ceil(position * steps)), n - 1);
    if (!mCueListSelected)
    {
        // Stops at the nearer end of the range and pulls the stored position back with it. With 11
        // rows and an allowed end of 6, a position of 0.9 asks for row 9, gets row 6 and stores
        // 0.6. Unlike in IsAllowed, each bound is tested by itself.
        if (mAllowedEnd <= LAST_SCENE_INDEX && target > mAllowedEnd)
        {
            target = mAllowedEnd;
            mPosition.store(static_cast<float>(target) / steps);
        }
        else if (mAllowedStart <= LAST_SCENE_INDEX && target < mAllowedStart)
        {
            target = mAllowedStart;
            mPosition.store(static_cast<float>(target) / steps);
        }
        // The range may reach beyond a short list, so the target is limited to the last row again.
        target = qMin(target, n - 1);
    }
    if (target == GetSelectedIndex())
        return;
    SetSelectionIndexes(target, target);
    SetJumpFlag(true);
    SetLocationFlag(true);
    RepaintSurface();
    emit NetworkItemChanged(true);
}

void cScenesListboxWidget::SetCurrentAndGoIndex(int current, int go)
{
    MarkRows();
    const int n = Count();
    if (n == 0)
        return;
    // Only the upper end is limited, so -1 for no row passes through.
    current = qMin(current, n - 1);
    go = qMin(go, n - 1);
    if (current == GetSelectedIndex() && go == mGoIndex)
        return;
    const bool changed = current != GetSelectedIndex();
    mGoIndex = go;
    // The second index follows the row that moved. Going from current 3 to 5 passes 5 and 5; if
    // current stays 5 and go moves from 6 to 7, it passes 5 and 7.
    SetSelectionIndexes(current, changed ? current : go);
    SetJumpFlag(false);
    // mGoIndex and the indexes must be set by now, because the scrolling reads them. With the jump
    // flag cleared, scrolling to a go row is animated.
    EnsureIndexIsVisible(GetTouchedIndex());
    RepaintSurface();
    // While a control is connected its own position is left alone.
    if (!IsControlConnected())
        RecalculateFloatValue();
}

void cScenesListboxWidget::EnsureIndexIsVisible(int index)
{
    cScenesListboxBoxWidget *surface = ScenesSurface();
    // With the last selection on display only the selected row matters, and the requested index is
    // ignored.
    if (surface != nullptr && surface->GetDisplayLastSelection())
    {
        cListboxWidget::EnsureIndexIsVisible(GetSelectedIndex());
        return;
    }
    // Without a go row the requested index is shown, or else the selected one; if both are -1
    // nothing moves.
    if (mGoIndex == -1)
    {
        if (index != -1)
            cListboxWidget::EnsureIndexIsVisible(index);
        else if (GetSelectedIndex() != -1)
            cListboxWidget::EnsureIndexIsVisible(GetSelectedIndex());
        return;
    }
    // A scroll still running would go on changing the offset computed here.
    GetOffsetAnimation()->stop();
    const int h = GetItemHeight();
    const int S = GetSelectedIndex();
    const int N = mGoIndex;
    const int V = GetListboxBoxWidget()->height();
    // Centres the go row: with rows 40 high, a view of 400 and go row 20 the offset is 800 + 20 -
    // 200 = 620.
    int offset = N * h + h / 2 - V / 2;
    if (S != -1)
    {
        // Centring loses the selected row once it is half a view away. If both rows still fit, the
        // selected one goes to the edge: with the numbers above and S 13 the distance is 280, the
        // offset 520, and the go row lies 280 down. S 27 gives 720. From V - h on, the go row
        // stays centred.
        const int distance = std::abs((N - S) * h);
        if (V / 2 <= distance && distance < V - h)
            offset = S < N ? S * h : S * h + h - V;
    }
    offset = ValidateThisOffset(offset);
    // The flag is used up by one jump, so the next scroll is animated unless it is set again.
    if (GetJumpFlag())
    {
        SetJumpFlag(false);
        SetPixelsOffset(offset);
        return;
    }
    if (offset == GetPixelsOffset())
        return;
    GetOffsetAnimation()->setStartValue(GetPixelsOffset());
    GetOffsetAnimation()->setEndValue(offset);
    GetOffsetAnimation()->start();
}

void cScenesListboxWidget::SetLastSelectionIndex(UWORD index)
{
    // Marks one row and clears the others in the same pass; an index outside the list clears them
    // all. Rows of other classes are skipped.
    for (int i = 0; i < Count(); ++i)
        if (auto *row = qobject_cast<cSceneListWidgetPainter *>(GetItemAtIndex(i)))
            row->SetLastSelected(i == index);
}

bool cScenesListboxWidget::GetHighlightSelection() const
{
    return ScenesSurface() != nullptr && ScenesSurface()->GetHighlightSelection();
}

void cScenesListboxWidget::SetHighlightSelection(bool highlight)
{
    if (ScenesSurface() != nullptr)
        ScenesSurface()->SetHighlightSelection(highlight);
}

bool cScenesListboxWidget::GetDisplayLastSelection() const
{
    return ScenesSurface() != nullptr && ScenesSurface()->GetDisplayLastSelection();
}

void cScenesListboxWidget::SetDisplayLastSelection(bool display)
{
    if (ScenesSurface() != nullptr)
        ScenesSurface()->SetDisplayLastSelection(display);
}

bool cScenesListboxWidget::GetDisplaySpecial() const
{
    return ScenesSurface() != nullptr && ScenesSurface()->GetDisplaySpecial();
}

void cScenesListboxWidget::SetDisplaySpecial(bool display)
{
    if (ScenesSurface() != nullptr)
        ScenesSurface()->SetDisplaySpecial(display);
}

QSet<int> cScenesListboxWidget::ConvertSet(const QSet<UWORD> &set)
{
    QSet<int> converted;
    // 0xFFFF becomes -1, the value the list box uses for no row: 0, 5 and 0xFFFF turn into 0, 5
    // and -1.
    for (UWORD value : set)
        converted.insert(value == 0xFFFF ? -1 : static_cast<int>(value));
    return converted;
}

// ---------------------------------------------------------------- picker

cSceneListSelectionWidget::cSceneListSelectionWidget(const cControlData &controlData, QWidget *parent)
    : cListSelectionWidget(controlData, parent, false)
{
    PrimaryInit(new cScenesListboxWidget(static_cast<int>(GetControlFlags()), this));
}

cScenesListboxWidget *cSceneListSelectionWidget::ScenesListbox() const
{
    // Null if the user control is missing or of another class, which the forwarding methods below
    // check for.
    return qobject_cast<cScenesListboxWidget *>(GetUserControl());
}

bool cSceneListSelectionWidget::GetDisplayLastSelection() const
{
    return ScenesListbox() != nullptr && ScenesListbox()->GetDisplayLastSelection();
}

void cSceneListSelectionWidget::SetDisplayLastSelection(bool display)
{
    if (ScenesListbox() != nullptr)
        ScenesListbox()->SetDisplayLastSelection(display);
}

bool cSceneListSelectionWidget::GetDisplaySpecial() const
{
    return ScenesListbox() != nullptr && ScenesListbox()->GetDisplaySpecial();
}

void cSceneListSelectionWidget::SetDisplaySpecial(bool display)
{
    if (ScenesListbox() != nullptr)
        ScenesListbox()->SetDisplaySpecial(display);
}

void cSceneListSelectionWidget::SetAllowedScenesRange(UWORD start, UWORD end)
{
    if (ScenesListbox() != nullptr)
        ScenesListbox()->SetAllowedScenesRange(start, end);
}

void cSceneListSelectionWidget::SetAllowedScenesStartNumber(UWORD start)
{
    if (ScenesListbox() != nullptr)
        ScenesListbox()->SetAllowedScenesStartNumber(start);
}

void cSceneListSelectionWidget::SetAllowedScenesEndNumber(UWORD end)
{
    if (ScenesListbox() != nullptr)
        ScenesListbox()->SetAllowedScenesEndNumber(end);
}

void cSceneListSelectionWidget::SetLastSelectionIndex(UWORD index)
{
    cScenesListboxWidget *listbox = ScenesListbox();
    if (listbox == nullptr)
        return;
    listbox->SetLastSelectionIndex(index);
    // Returns early if both indexes already match, so Update() below is called in either case to
    // show the changed marks.
    listbox->SetCurrentAndGoIndex(index, index);
    Update();
}
