// The list of a drop-down selector, shown on its owner's popup layer over
// a blocking layer, centred on the owner's area and at most five sixths of
// its height; a longer list scrolls inside it.
#pragma once

#include "QVTQtGUIComponents/HelpLinkedObject.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class cListboxWidget;
class cListSelectionWidgetParent;
class cStyledPanel;

class cListSelectionPopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    // GUI thread, all of it. The list box moves into the popup's panel.
    cListSelectionPopup(cListSelectionWidgetParent *parent, QWidget *parentWidget, cListboxWidget *listbox);
    ~cListSelectionPopup() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void Display();
    void Close();
    void SetWidth(int width);
    void SetListLimits(int width, int height, int maximumHeight);
    void CreateDisplayPanel();

    bool IsDisplayed() const { return mDisplayed; }
    bool HasParent() const { return mParent != nullptr; }
    QRect GetDisplayRect() const { return mDisplayRect; }
    int GetListWidth() const { return mListWidth; }
    cStyledPanel *GetPanel() const { return mPanel; }

signals:
    void DisplayStateChanged(bool Visible);

public slots:
    void ExternalCloseRequest(QPoint Point);
    void SelectionMade();
    void ListModified();

private:
    void Layout();

    bool mDisplayed = false;
    bool mLayoutPending = true;
    cListSelectionWidgetParent *mParent;
    cListboxWidget *mListbox;
    cStyledPanel *mPanel = nullptr;
    QRect mDisplayRect;
    int mListWidth;
    int mParentHeight = 0;
    int mParentWidth = 0;
    int mMaximumHeight = 0;
};
