/*
 * Builds a fixed-size title-only window with a raised panel that holds an information icon and a
 * bold "Please Wait..." text, and centres it on the primary screen.
 */
#include "shell/frm_StartLoad.h"

#include "shell/QtMessages.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace zelkon {

TfrmStartLoad::TfrmStartLoad(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TfrmStartLoad");
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    setFixedSize(218, 46);

    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::Panel);
    bevel->setFrameShadow(QFrame::Raised);
    auto* picture = new QLabel(bevel);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* text = new QLabel(tr("Please Wait..."), bevel);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    auto* inner = new QHBoxLayout(bevel);
    inner->setContentsMargins(6, 2, 6, 2);
    inner->addWidget(picture);
    inner->addWidget(text, 1);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(bevel);

    // rect() already has the fixed size here, so the centre is right; with no primary screen the
    // window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

} // namespace zelkon
