// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia's help pages, as they lie beside the built program and as packaging installs them,
// name the release the program is: the heading carries the one release number.

#include "common/version.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class TestHelpPages : public QObject
{
    Q_OBJECT
  private slots:
    void headingNamesTheRelease_data()
    {
        QTest::addColumn<QString>("path");
        const QString beside = QFileInfo(QStringLiteral(ROTOVIA_BIN)).absolutePath();
        const QString installed = QStringLiteral(KV_INSTALLED_HELP_DIR);
        for (const char *page : {"Rotovia_EN.html", "Rotovia_FR.html"}) {
            QTest::addRow("beside the program, %s", page) << QDir(beside).filePath(page);
            QTest::addRow("installed, %s", page) << QDir(installed).filePath(page);
        }
    }
    void headingNamesTheRelease()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString html = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch h1 =
            QRegularExpression(QStringLiteral("<h1>(.*?)</h1>")).match(html);
        QVERIFY2(h1.hasMatch(), qPrintable(path));
        const QString heading = h1.captured(1);
        QVERIFY2(heading.startsWith(QStringLiteral("Rotovia %1 ").arg(QLatin1String(kv::kVersion))),
                 qPrintable(heading));
        QVERIFY(!html.contains(QStringLiteral("@PROJECT_")));
    }
};

QTEST_GUILESS_MAIN(TestHelpPages)
#include "test_help_pages.moc"
