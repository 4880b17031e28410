#pragma once

#include "base/Editorfenster.h"
#include "profile/Profil.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace Ui {
class SaveGames;
}
class QLineEdit;
class QListWidget;

// The profile window: progress through the factory-driver missions, name and money, the
// picture, and the cars of the profile. Its reader and writer live in Sav.cpp.
class SaveGames : public Editorfenster
{
    Q_OBJECT

public:
    static constexpr int Bilder = 9;

    explicit SaveGames(QWidget* parent = nullptr);
    ~SaveGames() override;

    // The English captions and the items of the mission list.
    void texteSetzen();

    // Opens the profile in the image: a damaged one is refused.
    std::optional<QString> fuellen() override;
    std::optional<QString> angezeigt() override;
    // Stores the values into the image, rebuilt, and names the file from picture and name.
    Speicherergebnis speichern() override;
    void geschrieben(const QString& pfad) override;
    QSize aussenGroesse() const override { return {6850, 4035}; }

    QListWidget* Level() const;
    QLineEdit* Text1() const;
    QLineEdit* Text2() const;
    QListWidget* ListAutobesitz() const;

    // The number of the first option button that is set; 0 when none is.
    int bildnummer() const;
    void bildSetzen(int nummer);

    // Appends an item for the next entry of the car table, with a tick box.
    void autoAnhaengen(const QString& langerName, bool angekreuzt);
    // One flag per list item, in list order: whether that car goes into the file.
    QList<bool> angekreuzt() const;

    void ImageBild_Click(int nummer);
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Another profile already carries the name at `pfad`: saving must not replace it.
    bool fremdeDatei(const QString& pfad) const;

    std::unique_ptr<Ui::SaveGames> ui;
    QList<QWidget*> m_bilder;
    // Where the open profile's parts lie; incomplete when its marker was not found.
    Profil::Lage m_lage;
    int m_fortschritt = 0;
    // The paths this window wrote to; saving there again is no collision.
    QStringList m_geschrieben;
};
