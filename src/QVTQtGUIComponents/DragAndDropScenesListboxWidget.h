// The scene list box of the scene import screen and the cue-list editor:
// a drag-and-drop list box with one row per scene that adds a range of
// allowed scenes (rows outside it look inactive, unless the cue list is in
// use), a go scene (the one the next go recalls) kept in view beside the
// current one, and positioning by a surface control limited to the allowed
// range. Drops reach the screen through its listener.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/DragAndDropListboxWidget.h"

#include <QSet>

class cDragAndDropScenesListboxWidget;

class cDragAndDropScenesListboxBoxWidget : public cDragAndDropListboxBoxWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cDragAndDropScenesListboxBoxWidget(cDragAndDropScenesListboxWidget *listbox);

    void CreatePixmaps() override;
    const QPixmap *GetPixmapForItem(unsigned short index, cAbstractListItem *item, bool &selected, bool &touched,
                                    bool &inactive) override;

    // Stored; the screens set it with the cue-list-editor flag.
    void SetHighlightSelection(bool highlight) { mHighlightSelection = highlight; }
    bool GetHighlightSelection() const { return mHighlightSelection; }
    // The current row takes the "SELECTED" look only in the cue-list editor.
    void SetCuelistEditor(bool editor) { mCuelistEditor = editor; }
    bool GetCuelistEditor() const { return mCuelistEditor; }

    const QPixmap &GetSelectedPixmap() const { return mSelected; }
    const QPixmap &GetOverwritePixmap() const { return mOverwriteItem; }
    const QPixmap &GetDefaultPixmap() const { return PlainItemPixmap(); }
    const QPixmap &GetTouchedPixmap() const { return TouchedItemPixmap(); }

private:
    cDragAndDropScenesListboxWidget *mScenes;
    bool mHighlightSelection = true;
    bool mCuelistEditor = false;
    QPixmap mSelected;
    QPixmap mOverwriteItem;
};

class cDragAndDropScenesListboxWidget : public cDragAndDropListboxWidget
{
    Q_OBJECT
public:
    static constexpr UWORD LAST_SCENE = 499;

    // GUI thread, all of it, except UpdateToPos (any thread).
    cDragAndDropScenesListboxWidget(int controlFlags, QWidget *parent);

    // Store the bound, then re-apply the rows' active look.
    void SetAllowedScenesStartNumber(UWORD first);
    void SetAllowedScenesEndNumber(UWORD last);
    void UpdateScenesList();
    void SetCueListSelected(bool selected);
    // The current row and the go row; the go row is kept in view.
    void SetCurrentAndGoIndex(int current, int go);
    void SetHighlightSelection(bool highlight);
    void SetCuelistEditor(bool editor);

    UWORD GetAllowedFirstScene() const { return mAllowedFirstScene; }
    UWORD GetAllowedLastScene() const { return mAllowedLastScene; }
    bool IsCueListSelected() const { return mCueListSelected; }
    int GetGoIndex() const { return mGoIndex; }
    cDragAndDropScenesListboxBoxWidget *GetScenesBox() const { return mBox; }

    // The numbers as ints, 0xFFFF (no scene) becoming -1.
    static QSet<int> ConvertSet(const QSet<UWORD> &numbers);

    void EnsureIndexIsVisible(int index) override;
    // The surface control's position: the selection follows it within the
    // allowed range (the whole list while the cue list is in use).
    void UpdateToPos(float position) override;

signals:
    // At every left-button press, before the list handles it.
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Over an empty scene list the drop goes to boundary 0, so the insert
    // bar shows at the top.
    void UpdateDropPosition(QDropEvent *event) override { SetDropIndex(DropBoundaryAt(event)); }

private:
    void ApplyActiveLook();
    // GUI thread.
    void ApplyControllerPosition(float position);

    cDragAndDropScenesListboxBoxWidget *mBox;
    UWORD mAllowedFirstScene = 0;
    UWORD mAllowedLastScene = LAST_SCENE;
    bool mCueListSelected = false;
    int mGoIndex = -1;
};
