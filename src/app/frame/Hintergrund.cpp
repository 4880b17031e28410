#include "app/frame/Hintergrund.h"

#include "app/frame/Adressen.h"
#include "app/frame/Link.h"
#include "base/Einheiten.h"
#include "base/Farben.h"
#include "base/Sprache.h"
#include "ui_Hintergrund.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <cmath>

Hintergrund::Hintergrund(QWidget* hauptfenster, Editorsuche offenerEditor)
    : Timer1(new QTimer(this)), ui(std::make_unique<Ui::Hintergrund>()),
      m_hauptfenster(hauptfenster), m_offenerEditor(std::move(offenerEditor))
{
    ui->setupUi(this);
    // Light grey with dark text and blue links in every colour scheme.
    Farben::fest(this, QColor(192, 192, 192), Qt::black);

    Link::alsLink(ui->Label4, [] { Link::LinkOeffnen(Adressen::ProjektSeite()); });
    Link::alsLink(ui->Label10, [] { Link::MailSchreiben(Adressen::ProjektMail()); });
    Link::alsLink(ui->Label3, [] { Link::MailSchreiben(Adressen::PartnerMail()); });
    Link::alsLink(ui->Label5, [] { Link::LinkOeffnen(Adressen::PartnerSeite()); });

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &Hintergrund::anpassen);
}

Hintergrund::~Hintergrund() = default;

void Hintergrund::laden()
{
    anpassen();
    beschriften();
    Sprache::beiWechsel(this, [this] {
        ui->retranslateUi(this);
        beschriften();
    });
    Timer1->start();
}

void Hintergrund::beschriften()
{
    ui->Label4->setText(Adressen::ProjektSeite());
    ui->Label1->setText(tr("To find a short Introduction for the Programm klick on HELP. To take "
                           "a look on the complete Introduction visit %1!")
                            .arg(Adressen::ProjektSeite()));
}

namespace {
// The area the panel is centred in. The MDI area's own size, not its viewport's: before the
// frame is first shown the viewport has not had its resize yet.
QSize bereichsgroesse(const QWidget* panel)
{
    const QWidget* viewport = panel->parentWidget();
    if (!viewport) return panel->size();
    if (const auto* bereich = qobject_cast<const QMdiArea*>(viewport->parentWidget()))
        return bereich->contentsRect().size();
    return viewport->size();
}
} // namespace

void Hintergrund::anpassen()
{
    QWidget* panel = parentWidget() ? parentWidget() : this;
    // The main window's whole outer size in layout units, which the constants 175 and 750 take
    // off again (its borders, title and menu bar). It is taken as those constants make it
    // around the area the panel stands in, not from the window system's frame: that one is
    // known only once the window manager has framed the window, after the load step and the
    // first resize, so the first timer moved the panel by half the title bar.
    constexpr double jePixel = Einheiten::JePixel;
    const QSize flaeche = bereichsgroesse(panel);
    const double W = flaeche.width() * jePixel + 175;
    const double H = flaeche.height() * jePixel + 750;
    const double w = panel->width() * jePixel;
    const double h = panel->height() * jePixel;
    const double links = (W - 175) / 2 - w / 2;
    const double oben = (H - 750) / 2 - h / 2;
    panel->move(int(std::lround(links / jePixel)), int(std::lround(oben / jePixel)));
}

void Hintergrund::fokusErhalten()
{
    // Without an open editor (none, or a file its reader refused) the focus stays here.
    QMdiSubWindow* editor = m_offenerEditor();
    auto* panel = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (editor && panel && panel->mdiArea()) panel->mdiArea()->setActiveSubWindow(editor);
}
