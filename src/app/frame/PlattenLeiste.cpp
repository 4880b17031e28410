/*
 * Builds the strip that tells the player of a change on disk and passes the three button clicks on
 * as signals. It decides nothing itself: the owner calls zeigen() with the text, the lines and
 * which buttons apply, and reacts to the signals.
 */
#include "app/frame/PlattenLeiste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlattenLeiste::PlattenLeiste(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PlattenLeiste"));
    setFrameShape(QFrame::StyledPanel);
    // The palette's own colours for a highlighted strip, so it reads in light and dark.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("PlattenText"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setForegroundRole(QPalette::ToolTipText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NeuLadenKnopf = new QPushButton(tr("&Reload"), this);
    NeuLadenKnopf->setObjectName(QStringLiteral("NeuLadenKnopf"));
    ZusammenfuehrenKnopf = new QPushButton(tr("&Merge my changes"), this);
    ZusammenfuehrenKnopf->setObjectName(QStringLiteral("ZusammenfuehrenKnopf"));
    IgnorierenKnopf = new QPushButton(tr("&Ignore"), this);
    IgnorierenKnopf->setObjectName(QStringLiteral("IgnorierenKnopf"));
    // The buttons beside the text, so the notice takes few lines of the frame's height.
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(NeuLadenKnopf);
    knoepfe->addWidget(ZusammenfuehrenKnopf);
    knoepfe->addWidget(IgnorierenKnopf);
    knoepfe->addStretch();
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(m_text, 1, Qt::AlignTop);
    zeile->addLayout(knoepfe);
    // Maximum keeps the strip from taking spare height from the form below it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setAccessibleName(tr("File changed on disk"));
    connect(NeuLadenKnopf, &QPushButton::clicked, this, &PlattenLeiste::neuLaden);
    connect(ZusammenfuehrenKnopf, &QPushButton::clicked, this, &PlattenLeiste::zusammenfuehren);
    connect(IgnorierenKnopf, &QPushButton::clicked, this, &PlattenLeiste::ignorieren);
    // Hidden until the first zeigen(), as a new strip has nothing to say yet.
    hide();
}

// The last of the Zeilen lines is given up for the count, so five lines come back whole, while six
// become four lines and "and 2 more"; "and 1 more" never appears.
QStringList PlattenLeiste::gekuerzt(const QStringList& zeilen)
{
    if (zeilen.size() <= Zeilen) return zeilen;
    QStringList ergebnis = zeilen.mid(0, Zeilen - 1);
    ergebnis << tr("and %1 more").arg(zeilen.size() - (Zeilen - 1));
    return ergebnis;
}

// Text and lines go into one label, one per row. Only Reload and Merge depend on the arguments;
// Ignore stays visible, so the notice can be dismissed in every case.
void PlattenLeiste::zeigen(const QString& text, const QStringList& zeilen, bool neuLaden,
                           bool zusammenfuehren, bool alle)
{
    QStringList alles{text};
    alles << (alle ? zeilen : gekuerzt(zeilen));
    m_text->setText(alles.join(u'\n'));
    m_text->setAccessibleName(m_text->text());
    NeuLadenKnopf->setVisible(neuLaden);
    ZusammenfuehrenKnopf->setVisible(zusammenfuehren);
    show();
}
