#pragma once

#include <QList>
#include <QWidget>

#include <memory>

namespace Ui {
class SaveGames;
}
class QLineEdit;
class QListWidget;

// The profile window: progress through the factory-driver missions, name and money, the
// picture, and the cars of the profile. It holds the values; reading and writing the file
// are the business of SavEinlesen and SavSpeichern.
class SaveGames : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Bilder = 9;

    explicit SaveGames(QWidget* parent = nullptr);
    ~SaveGames() override;

    // The English captions and the items of the mission list.
    void texteSetzen();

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
    std::unique_ptr<Ui::SaveGames> ui;
    QList<QWidget*> m_bilder;
};
