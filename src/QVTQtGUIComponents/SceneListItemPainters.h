// The scene rows of the scene screens' list boxes: a scene of the show's
// list with status icons and crossfade progress, a cue-list row with a
// delete button, a row of the copy/paste scene picker marking source and
// destinations, and a row drawn from a scene header handed in. The list
// box draws the row background and sets font and pen first.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/IconListItem.h"

#include <string>

class cSceneHeader;
class cSceneManagerIntermediateClient;

struct sSceneListWidgetAttributes
{
    bool mCrossFadeProgress = false;
    bool mStoredTick = false;
    bool mLock = false;
    bool mFilter = false;
    bool mCrossFadeIcon = false;
    bool mEmbeddedRecalls = false;
    bool mLastRecalledAndStartUp = false;
    bool mUpdating = false;
    bool mDimWhenNotAllowed = false;
    bool mLastSelected = false;
};

class cSceneListWidgetPainter : public cIconListItem
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cSceneListWidgetPainter(UWORD sceneIndex, QObject *parent, const sSceneListWidgetAttributes &attributes);

    UWORD GetSceneIndex() const { return mSceneIndex; }
    const sSceneListWidgetAttributes &GetAttributes() const { return mAttributes; }
    void SetLastSelected(bool lastSelected) { mAttributes.mLastSelected = lastSelected; }

    // "<number>)  <name>", the number one above the index.
    QString GetDescription() const override;
    void CustomPaint(QPainter &painter, QRect &rect) override;

    // The description in the text rectangle of a scene row.
    static void PaintDescription(QPainter &painter, const QRect &rect, const QString &text);
    // The rectangle of icon slot k, 1 the rightmost.
    static QRect IconSlot(const QRect &rect, int slot);
    // How far the scene's cross-fade has run: 0 none (or none running),
    // 1 done; the running fraction otherwise.
    static double CrossFadeFraction(const cSceneManagerIntermediateClient &client, UWORD scene);
    // The grey bar in `outer` with its green fill up to `fraction`;
    // nothing for a fraction of 0 or less.
    static void PaintCrossFadeBar(QPainter &painter, const QRect &outer, double fraction);

public slots:
    void SceneNameChanged(UWORD Index);

protected:
    // The whole scene row, for the rows that build on it.
    void PaintSceneRow(QPainter &painter, const QRect &rect);

private:
    UWORD mSceneIndex;
    sSceneListWidgetAttributes mAttributes;
};

class cSceneListWidgetPainterWithDelete : public cSceneListWidgetPainter
{
    Q_OBJECT
public:
    cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD cuePosition, QObject *parent);

    UWORD GetCuePosition() const { return mCuePosition; }
    // The owner renumbers a row it moves within its list.
    void SetCuePosition(UWORD position) { mCuePosition = position; }
    void CustomPaint(QPainter &painter, QRect &rect) override;
    // A press within the delete button's span, edges included.
    bool MousePressed(int x) override;

    static sSceneListWidgetAttributes CueListAttributes();

signals:
    void RequestDeletion(cSceneListWidgetPainterWithDelete *Item);

public slots:
    virtual void PatchAllocationChanged(UWORD) {}

private:
    UWORD mCuePosition;
};

class cPasteSceneListWidgetPainter : public cSceneListWidgetPainter
{
    Q_OBJECT
public:
    cPasteSceneListWidgetPainter(UWORD sceneIndex, QObject *parent);

    void CustomPaint(QPainter &painter, QRect &rect) override;
    void SetIsSource(bool source);
    bool IsSource() const { return mSource; }
    void SetSelected(bool selected, bool notify);
    bool IsSelected() const { return mSelected; }

signals:
    void SelectedChanged();

public slots:
    virtual void PatchAllocationChanged(UWORD) {}

private:
    bool mSource = false;
    bool mSelected = false;
};

class cSceneHeaderListWidgetPainter : public cIconListItem
{
    Q_OBJECT
public:
    cSceneHeaderListWidgetPainter(UWORD sceneIndex, const cSceneHeader &header, QObject *parent = nullptr);

    QString GetDescription() const override;
    void CustomPaint(QPainter &painter, QRect &rect) override;

private:
    UWORD mSceneIndex;
    std::string mName;
    std::string mDescription;
    UWORD mCrossFadeTime;
    bool mLocked;
    bool mHasData;
    bool mHasRecallFilters;
    bool mHasEmbeddedRecalls;
};

// A row of a library list: where the library is kept as an icon (FACTORY,
// USER or USB) at the left, its name, and, when asked for, its type's
// alias in italic at the right.
class cLibraryListWidgetPainter : public cIconListItem
{
    Q_OBJECT
public:
    explicit cLibraryListWidgetPainter(const sLibraryKey &key, bool showType = false);

    const sLibraryKey &GetLibraryKey() const { return mKey; }
    bool GetShowType() const { return mShowType; }
    QString GetDescription() const override { return mKey.mName; }
    void CustomPaint(QPainter &painter, QRect &rect) override;
    // "FACTORY", "USER" or "USB"; empty for the invalid location.
    static QString LocationMark(eLibraryLocation location);
    // The library lists' sort order: by name, ignoring case.
    static bool CaseInsensitiveLibraryCompare(const cLibraryListWidgetPainter *a, const cLibraryListWidgetPainter *b);

private:
    sLibraryKey mKey;
    bool mShowType;
};
