// A caption paired with a control: the container names both for the GUI
// test tools and stacks them with a two-item layout that centres the
// narrower one, the caption above (alignment 0) or below (1) the control.
#pragma once

#include <QLayout>
#include <QWidget>

class cTextDisplay;
struct sFontStyle;

enum eLabelAlignment
{
    LABEL_ALIGNMENT_ABOVE = 0,
    LABEL_ALIGNMENT_BELOW = 1
};

class cLabeledComponentLayout : public QLayout
{
public:
    // GUI thread, all of it. Margins 0.
    cLabeledComponentLayout(int spacing, eLabelAlignment alignment, QWidget *parent = nullptr);
    ~cLabeledComponentLayout() override;

    // Replaces (and deletes) the label item.
    void SetLabel(QWidget *label);
    void SetComponent(QWidget *component);

    // The item becomes the component item, replacing (and deleting) one
    // there was.
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QSize ComponentSize() const;
    QSize LabelSize() const;

    eLabelAlignment mAlignment;
    QLayoutItem *mLabelItem = nullptr;     // owned
    QLayoutItem *mComponentItem = nullptr; // owned
};

class cLabeledComponent : public QWidget
{
public:
    // GUI thread, all of it. An empty component; Init follows.
    explicit cLabeledComponent(QWidget *parent = nullptr);
    cLabeledComponent(const QString &text, const sFontStyle &style, QWidget *control, QWidget *parent);
    cLabeledComponent(QWidget *label, QWidget *control, QWidget *parent);

    // Names the component (and an unnamed control) after the text without
    // newlines and blanks, and captions the control with a text display.
    cTextDisplay *Init(const QString &text, const sFontStyle &style, QWidget *control, int spacing,
                       eLabelAlignment alignment);
    // The label is named after the component with "Label".
    QWidget *Init(QWidget *label, QWidget *control, int spacing, eLabelAlignment alignment);

protected:
    void paintEvent(QPaintEvent *) override {}
};
