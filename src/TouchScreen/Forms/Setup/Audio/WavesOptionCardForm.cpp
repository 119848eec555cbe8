/*
 * Loads the logo from the application's resources and shows it in a label that fills the page,
 * scaled smoothly with its proportions kept.
 */
#include "TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

cWavesOptionCardForm::cWavesOptionCardForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cWavesOptionCardForm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mImageWidget = new QLabel(this);
    mImageWidget->setObjectName(QStringLiteral("mImageWidget"));
    mImageWidget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(mImageWidget);
    const QPixmap logo(QStringLiteral(":/Logos/WavesLogo.png"));
    if (logo.isNull())
    {
        // The label already exists at this point, so GetImageWidget still returns a widget and the
        // page is merely blank.
        ERR_TRACE("Can't load the Waves logo");
        return;
    }
    const int width = int(mImageWidget->width() * cScreenScaling::GetScalingFactor());
    // scaledToWidth returns a null pixmap for a width of zero or less, hence the floor of one
    // pixel.
    mImageWidget->setPixmap(logo.scaledToWidth(qMax(1, width), Qt::SmoothTransformation));
}
