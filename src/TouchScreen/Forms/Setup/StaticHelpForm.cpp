#include "TouchScreen/Forms/Setup/StaticHelpForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"

#include <QHBoxLayout>

namespace StaticHelpFormDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 510;
constexpr int SPACING = 5;
constexpr int INNER_MARGIN = 10;
} // namespace StaticHelpFormDetail

void Ui_cStaticHelpForm::setupUi(QWidget *form)
{
    using namespace StaticHelpFormDetail;
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cStaticHelpForm"));
    form->resize(WIDTH, HEIGHT);
    form->setWindowTitle(QString());
    mMainLayout = new QHBoxLayout(form);
    mMainLayout->setObjectName(QStringLiteral("mMainLayout"));
    mMainLayout->setSpacing(SPACING);
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(form);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    horizontalLayout = new QHBoxLayout(mPanel);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(SPACING);
    horizontalLayout->setContentsMargins(INNER_MARGIN, INNER_MARGIN, INNER_MARGIN, INNER_MARGIN);
    mMainLayout->addWidget(mPanel);
}

cStaticHelpForm::cStaticHelpForm(const QString &, const QString &helpTag, const cControlData &controlData,
                                 QWidget *parent)
    : cFormBase(controlData, parent), mUi(new Ui_cStaticHelpForm)
{
    mUi->setupUi(this);
    // The page scales; its margins and spacings stay as drawn.
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, StaticHelpFormDetail::WIDTH, StaticHelpFormDetail::HEIGHT).size());
    SetHelpName(helpTag);
}

cStaticHelpForm::~cStaticHelpForm() = default;
