#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class Hintergrund;
}
class QMdiSubWindow;
class QTimer;

// The grey panel centred in the frame behind the editors; it passes the focus on to the open
// editor, so it never stays in front of one.
class Hintergrund : public QWidget
{
    Q_OBJECT

public:
    // The open editor's subwindow, from the frame; none while no editor is open.
    using Editorsuche = std::function<QMdiSubWindow*()>;

    Hintergrund(QWidget* hauptfenster, Editorsuche offenerEditor);
    ~Hintergrund() override;

    // The load step, once the panel stands in the frame: centre it, set its texts.
    void laden();
    void anpassen();
    // Called when the panel has become the active window of the frame.
    void fokusErhalten();

private:
    // The texts the load step sets over the designed captions, in the language in force.
    void beschriften();

    // Centres the panel now and then; found by its name.
    QTimer* Timer1;
    std::unique_ptr<Ui::Hintergrund> ui;
    QWidget* m_hauptfenster;
    Editorsuche m_offenerEditor;
};
