// The scenes list box of the scene screens (at most 500 scenes, indices 0
// to 499). Besides the selection it marks the scene the next Go recalls,
// the last selected scene and the scenes the user's role may use, and it
// follows an external controller such as a screen rotary. The drop-down
// scene picker shows the same list box.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"

#include <QSet>

class cScenesListboxWidget;

class cScenesListboxBoxWidget : public cListboxBoxWidget
{
    Q_OBJECT
public:
    // The extra row images, in this order.
    enum eSceneRowImage
    {
        ROW_SELECTED,
        ROW_SELECTED_NEXT,
        ROW_SELECTED_STORE,
        ROW_TFTACTIVE_NEXT,
        ROW_NEXT,
        ROW_SELECTED_SPECIAL,
        ROW_TFTACTIVE,
        ROW_TFTACTIVE_SPECIAL,
        ROW_SELECTED_NEXT_SPECIAL,
        ROW_NEXT_SPECIAL_TFTACTIVE,
        ROW_LAST_SELECTED,
        ROW_IMAGE_COUNT
    };
    static const char *RowImageName(int image);

    // GUI thread, all of it.
    explicit cScenesListboxBoxWidget(cScenesListboxWidget *listbox);

    void CreatePixmaps() override;
    const QPixmap *GetPixmapForItem(unsigned short index, cAbstractListItem *item, bool &selected, bool &touched,
                                    bool &inactive) override;
    // The artwork name of the row's image: a base name or an extra one.
    QString GetRowImageName(unsigned short index);

    bool GetHighlightSelection() const { return mHighlightSelection; }
    void SetHighlightSelection(bool highlight) { mHighlightSelection = highlight; }
    bool GetDisplayLastSelection() const { return mDisplayLastSelection; }
    void SetDisplayLastSelection(bool display) { mDisplayLastSelection = display; }
    bool GetDisplaySpecial() const { return mDisplaySpecial; }
    void SetDisplaySpecial(bool display) { mDisplaySpecial = display; }

private:
    // The row's image by the choice table, with its looks; an extra image
    // index, or -1 for the base "DEFAULT" and -2 for the base "TOUCHED".
    int ChooseRow(unsigned short index, bool &selected, bool &touched, bool &inactive) const;
    bool SceneGoOnTouch() const;

    bool mHighlightSelection = true;
    bool mDisplayLastSelection = false;
    bool mDisplaySpecial = false;
    cScenesListboxWidget *mScenesListbox;
    QPixmap mRowImages[ROW_IMAGE_COUNT];
};

class cScenesListboxWidget : public cQVTListboxWidget
{
    Q_OBJECT
public:
    static constexpr UWORD LAST_SCENE_INDEX = 499;

    // GUI thread, all of it.
    cScenesListboxWidget(int controlFlags, QWidget *parent);

    void SetAllowedScenesRange(UWORD start, UWORD end);
    void SetAllowedScenesStartNumber(UWORD start);
    void SetAllowedScenesEndNumber(UWORD end);
    void SetCueListSelected(bool selected);
    void UpdateScenesList();

    void SetIndex(int index, bool jumpToItem) override;
    // Any thread: the position is stored at once, the rows follow on the
    // GUI thread.
    void UpdateToPos(float position) override;
    void EnsureIndexIsVisible(int index) override;
    void SetCurrentAndGoIndex(int current, int go);
    int GetGoIndex() const { return mGoIndex; }
    void SetLastSelectionIndex(UWORD index);

    bool GetHighlightSelection() const;
    void SetHighlightSelection(bool highlight);
    bool GetDisplayLastSelection() const;
    void SetDisplayLastSelection(bool display);
    bool GetDisplaySpecial() const;
    void SetDisplaySpecial(bool display);

    static QSet<int> ConvertSet(const QSet<UWORD> &set);

private:
    void MarkRows();
    bool IsAllowed(int index) const;
    void ApplyPosition(float position);
    cScenesListboxBoxWidget *ScenesSurface() const;

    UWORD mAllowedStart = 0;
    UWORD mAllowedEnd = LAST_SCENE_INDEX;
    bool mCueListSelected = false;
    int mGoIndex = -1;
};

class cSceneListSelectionWidget : public cListSelectionWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSceneListSelectionWidget(const cControlData &controlData, QWidget *parent);

    bool GetDisplayLastSelection() const;
    void SetDisplayLastSelection(bool display);
    bool GetDisplaySpecial() const;
    void SetDisplaySpecial(bool display);
    void SetAllowedScenesRange(UWORD start, UWORD end);
    void SetAllowedScenesStartNumber(UWORD start);
    void SetAllowedScenesEndNumber(UWORD end);
    void SetLastSelectionIndex(UWORD index);

private:
    cScenesListboxWidget *ScenesListbox() const;
};
