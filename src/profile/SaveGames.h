#pragma once

#include "base/Editorfenster.h"
#include "profile/Autotabelle.h"
#include "profile/Autotexte.h"
#include "profile/Profil.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace Ui {
class SaveGames;
}
class Feldtabelle;
class QButtonGroup;

// The profile window: progress through the factory-driver missions, name and money, the
// picture, and the cars of the profile.
class SaveGames : public Editorfenster
{
    Q_OBJECT

public:
    static constexpr int Bilder = 9;

    explicit SaveGames(QWidget* parent = nullptr);
    ~SaveGames() override;

    // Opens the profile in the image: a damaged one is refused.
    Ergebnis<> fuellen() override;
    QString ablehnungsgrund() const override { return m_ablehnungsgrund; }
    std::optional<QString> angezeigt() override;
    // Stores the values into the image, rebuilt, and names the file from picture and name.
    Speicherergebnis speichern() override;
    Speicherergebnis vorschau() override;
    QSize aussenGroesse() const override { return {6850, 4035}; }
    const Felder::Beschreibung* beschreibung() const override;
    Felder::Ort ort(const QObject* steuerelement) const override;

    // The profile's cars and the catalogue's after them: item i of the list is entry i.
    const Autotabelle& autos() const { return *m_autos; }
    // Adds a car to the table and, ticked so it is saved with the profile, to the list; gives
    // its entry. Fails, with table and list unchanged, when the table is full. One step of the
    // history.
    Ergebnis<int> autoHinzufuegen(const AutoDaten& eintrag);
    // The entry the edit dialog works on; -1 before it first opens.
    int bearbeitetesAuto() const { return BearbeitetesAuto; }
    // Makes the list's current car the one the edit dialog works on; false when there is none.
    bool aktuellesAutoBearbeiten();
    // Changes a car's texts as OK of Edit Car does: `tippen` gets the boxes the dialog shows
    // for the car and changes them as a user types. Gives the boxes as stored (cut, "?" for
    // what the code page lacks); none when the list has no such car.
    std::optional<Autoboxen> autoBearbeiten(int eintrag,
                                            const std::function<void(Autoboxen&)>& tippen);
    // The current item's entry; -1 when there is none.
    int aktuellesAuto() const;
    QStringList autonamen() const;
    // Gives a car dialog's controls their tooltips and names, as the window that made it has;
    // the kind's face says how.
    void dialogbeschriftungSetzen(std::function<void(QWidget& dialog)> beschriften);
    void dialogBeschriften(QWidget& dialog) const;

    void ImageBild_Click(int nummer);
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void uebersetzen() override;

private:
    void autoEinfuegen(const QString& langerName, bool angekreuzt);
    void autoUmbenennen(int eintrag, const QString& langerName);
    // Without a step of the history: a car comes at the end of table and list, or the last goes.
    Ergebnis<int> autoAnfuegen(const AutoDaten& eintrag);
    void letztesAutoEntfernen();
    // The entry's texts and record become `daten`, and the list shows its name.
    void autoSetzen(int eintrag, const AutoDaten& daten);
    // One flag per list item, in list order: whether that car goes into the file.
    QList<bool> angekreuzt() const;
    // The number of the first option button that is set; 0 when none is.
    int bildnummer() const;
    // A number outside 0 to 8 leaves OptionBild0 set.
    void bildSetzen(int nummer);
    // The name the file gets, as the box shows it from now on.
    // Stores the window into the image at `lage`; with `zeigen` the boxes then show what was
    // stored and count as untouched, as after Save.
    Speicherergebnis aufbauen(Profil::Lage& lage, bool zeigen);
    QString nameUebernehmen();
    // The money to store; none while the box is untouched.
    std::optional<quint32> geldUebernehmen();
    // After a rebuild: what the boxes and lists show is what the image holds.
    void gespeichertZeigen(const QString& name);

    std::unique_ptr<Ui::SaveGames> ui;
    std::unique_ptr<Autotabelle> m_autos;
    int BearbeitetesAuto = -1;
    Feldtabelle* m_felder;
    QButtonGroup* m_bildgruppe;
    QList<QWidget*> m_bilder;
    // Where the open profile's parts lie; incomplete when its marker was not found.
    Profil::Lage m_lage;
    std::function<void(QWidget& dialog)> m_dialogbeschriftung;
    QString m_ablehnungsgrund;
};
