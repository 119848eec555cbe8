// A framed page that carries a fixed help text under a given help tag: a
// styled panel with an empty layout inside it. The text is taken but not
// laid out.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <memory>

class QHBoxLayout;
class cStyledPanel;

class Ui_cStaticHelpForm
{
public:
    QHBoxLayout *mMainLayout = nullptr;
    cStyledPanel *mPanel = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;

    // GUI thread. Design sizes; the caller scales them.
    void setupUi(QWidget *form);
};

class cStaticHelpForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cStaticHelpForm(const QString &helpText, const QString &helpTag, const cControlData &controlData,
                    QWidget *parent);
    ~cStaticHelpForm() override;

    const Ui_cStaticHelpForm &GetUi() const { return *mUi; }

private:
    std::unique_ptr<Ui_cStaticHelpForm> mUi;
};
