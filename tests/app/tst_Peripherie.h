/*
 * Declares the tests for the panel, the help windows and the links, with the list of URLs they
 * record.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

class TestPeripherie : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    /* Kept apart from the private slots, which are the test functions; QDesktopServices calls it. */
    void urlMerken(const QUrl& url) { m_urls << url.toString(); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void anpassen_data();
    void anpassen();
    void fokusUebergabe_data();
    void fokusUebergabe();
    void anleitungUnveraenderlich();
    void infoSchliesst_data();
    void infoSchliesst();
    void links_data();
    void links();

private:
    QStringList m_urls;
};
