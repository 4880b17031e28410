#include "app/frame/Link.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace Link {
namespace {

class Klickfilter : public QObject
{
public:
    Klickfilter(QLabel* label, std::function<void()> beiKlick)
        : QObject(label), m_beiKlick(std::move(beiKlick))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton &&
            static_cast<QWidget*>(objekt)->rect().contains(
                static_cast<QMouseEvent*>(ereignis)->position().toPoint())) {
            m_beiKlick();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_beiKlick;
};

} // namespace

void LinkOeffnen(const QString& adresse)
{
    // Like the shell, take "www.example.org" without a scheme as a web address.
    QDesktopServices::openUrl(QUrl::fromUserInput(adresse));
}

void MailSchreiben(const QString& adresse)
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + adresse));
}

void alsLink(QLabel* label, std::function<void()> beiKlick)
{
    QFont schrift = label->font();
    schrift.setUnderline(true);
    label->setFont(schrift);
    QPalette farben = label->palette();
    // The scheme's link colour: blue on light backdrops, a lighter blue on dark ones. The
    // light-grey panel fixes its own.
    farben.setColor(QPalette::WindowText, farben.color(QPalette::Link));
    label->setPalette(farben);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(new Klickfilter(label, std::move(beiKlick)));
}

} // namespace Link
