#pragma once

#include <QObject>
#include <QStringList>

// Every caption, label, button, frame title and menu entry whole and clear of the others, in
// every window and dialog, with the font the run gives: the designed one, or a desktop theme's
// larger one (BREVANTO_THEMENSCHRIFT, in points), in the language BREVANTO_SPRACHE names
// (English where none is named). One CTest entry per font and language.
class TestPassung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void ganz_data();
    void ganz();
    void menues();
    void formWaechst();
    void boxenErreichbar_data();
    void boxenErreichbar();
};
