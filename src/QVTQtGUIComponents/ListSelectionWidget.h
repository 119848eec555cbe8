// The touch screen's drop-down selector: shows the current choice with a
// handle at its right end; a tap opens its list in a popup over the form
// that owns it, attached to the surface's external control while open.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QPixmap>
#include <QRect>

#include <memory>

class cAbstractListItem;
class cListboxWidget;
class cListSelectionPopup;
class cListSelectionWidgetParent;
class cTextDisplay;
struct sFontStyle;

class cListSelectionWidget : public cSingleTouchWidget, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(QString SelectedItemText READ GetSelectedItemText)
    Q_PROPERTY(int CurrentIndex READ CurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
public:
    // GUI thread, all of it. With primaryInit false a derived selector calls
    // PrimaryInit with its own list box.
    cListSelectionWidget(const cControlData &controlData, QWidget *parent, bool primaryInit = true);
    ~cListSelectionWidget() override;

    void PrimaryInit(cListboxWidget *listbox);
    void Init(cListSelectionWidgetParent *parent, QWidget *parentWidget, const sFontStyle &shown,
              const sFontStyle &selected, const sFontStyle &normal, const sFontStyle &touched,
              const sFontStyle &inactive);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void setObjectName(const QString &name) override;

    // The flag allows a second item of the same description (or pointer).
    void AddItem(const QString &text, bool allowDuplicates);
    void AddItemLater(const QString &text, bool allowDuplicates);
    void AddItem(cAbstractListItem *item, bool allowDuplicates);
    void AddItemLater(cAbstractListItem *item, bool allowDuplicates);
    void UpdateList();
    void RemoveItem(const QString &text);
    void RemoveAllItems();
    void RemoveAndDeleteAllItems();

    int Count() const;
    int CurrentIndex() const;
    cAbstractListItem *CurrentItem() const;
    QString GetSelectedItemText() const;
    cListboxWidget *GetUserControl() const { return mListbox; }
    cListSelectionPopup *GetPopup() const { return mPopup; }
    cTextDisplay *GetTextDisplay() const { return mTextDisplay; }
    bool GetDisplayState() const { return mDisplayState; }
    QRect GetTextRect() const { return mTextRect; }
    QRect GetHandleRect() const { return mHandleRect; }

    void Update();
    void SetSelectedItemFontStyle(const sFontStyle &style);
    void SetListItemWidth(int width);
    void OpenListBox();
    void CloseListBox();

    // Nothing is ever redirected into a selector: both always read false.
    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    virtual void CreatePixmaps();
    // What the selector paints, enabled or disabled.
    const QPixmap &GetBackgroundPixmap(bool enabled) const { return enabled ? mImage : mDisabledImage; }

signals:
    void CurrentIndexChanged(int Index);
    void SetCurrentIndexSignal(int Index);
    void DisplayStateChangedSignal(bool visible);
    void SetCurrentIndexBySquishSignal();

public slots:
    void SelectedItemChanged();
    void DisplayStateChanged(bool Visible);
    void SetCurrentIndex(int Index);
    void SetCurrentIndexSquish(int Index);
    void setVisible(bool visible) override;

protected:
    // A derived selector's own background, enabled and disabled; no rebuild
    // is asked for until the next resize.
    void SetBackgroundPixmaps(const QPixmap &image, const QPixmap &disabled);
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint point) override;

private slots:
    void SelectedItemDescriptionChanged(QString Description);

private:
    cListboxWidget *mListbox = nullptr;
    cListSelectionPopup *mPopup = nullptr;
    bool mDisplayState = false;
    cTextDisplay *mTextDisplay = nullptr;
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    bool mImagesStale = true;
    QRect mTextRect;
    QRect mHandleRect;
    QPixmap mDisabledImage;
    QPixmap mImage;
    // The owner whose register holds this selector, until either goes.
    cListSelectionWidgetParent *mRegisteredWith = nullptr;
    std::shared_ptr<const bool> mRegisterAlive;
};
