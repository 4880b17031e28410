#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QPushButton;

// The notice at the top of a file's subwindow that the game changed the file on disk: which
// fields, in the lines `--diff` prints, and what the player can do. Not modal: a player who
// switches back from the game is not stopped by it.
class PlattenLeiste : public QFrame
{
    Q_OBJECT

public:
    // How many lines of the changes the notice shows; the rest is counted.
    static constexpr int Zeilen = 5;

    explicit PlattenLeiste(QWidget* parent = nullptr);

    // `text` above the lines, cut to the first few unless `alle`; Reload and Merge as the case
    // allows.
    void zeigen(const QString& text, const QStringList& zeilen, bool neuLaden, bool zusammenfuehren,
                bool alle = false);
    // The lines as the notice shows them: the first few, then "and N more".
    static QStringList gekuerzt(const QStringList& zeilen);

    QLabel* text() const { return m_text; }
    QPushButton* NeuLadenKnopf;
    QPushButton* ZusammenfuehrenKnopf;
    QPushButton* IgnorierenKnopf;

Q_SIGNALS:
    void neuLaden();
    void zusammenfuehren();
    void ignorieren();

private:
    QLabel* m_text;
};
