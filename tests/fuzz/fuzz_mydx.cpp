// SPDX-License-Identifier: GPL-3.0-or-later
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
S const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
P const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
X const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
- const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
- const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
I const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
G const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
P const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
- const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
3 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
.const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
0 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
- const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
- const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
T const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
M const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
X const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
b const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
, const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
.const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
#const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
"    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
1 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
2 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
5 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
2 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
.const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
"    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
#const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
"    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
.const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
"    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
#const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
< const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
B const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
A const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
> const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
#const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
< const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
S const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
> const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
#const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
< const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
> const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
#const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
< const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
b const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
> const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
"    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
C const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
"    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
V const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
M const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
F const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
z const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
z const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
T const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
O const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
I const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 : const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 : const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 8 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 _ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
         *const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 , const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 : const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 : const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 z const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 _ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 z const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
{
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();

    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    (const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     z const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     = const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     = const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     0 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();

    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    0 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    ;
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();

    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    C const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    = const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    (const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations ||
         !again.notLoaded.isEmpty()) std::abort();
         [const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
          // No line is lost: every non-empty line comes back, as a station or as it was.
          const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
          if (written.size() != lines.size() - lines.count(QString())) std::abort();
          if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
          // The stations, written from what was loaded, load again to the same stations.
          const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
          if (stations.size() > kartovia::kMyDxRows) std::abort();
          const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
          if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
              std::abort();
          0 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
          // No line is lost: every non-empty line comes back, as a station or as it was.
          const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
          if (written.size() != lines.size() - lines.count(QString())) std::abort();
          if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
          // The stations, written from what was loaded, load again to the same stations.
          const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
          if (stations.size() > kartovia::kMyDxRows) std::abort();
          const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
          if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
              std::abort();
    ] const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
             &const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     1 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    ? const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    1 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    C const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    (const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty()) std::abort();
'    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();
     , const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty()) std::abort();
'    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
     // No line is lost: every non-empty line comes back, as a station or as it was.
     const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
     if (written.size() != lines.size() - lines.count(QString())) std::abort();
     if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
     // The stations, written from what was loaded, load again to the same stations.
     const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
     if (stations.size() > kartovia::kMyDxRows) std::abort();
     const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
     if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
         std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
1 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
C const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty()) std::abort();
'    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
         .const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty()) std::abort();
'    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
/ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
T const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
W const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
-const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
1 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
2 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
5 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
2 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
, const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
"    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
X const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
= const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
"    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
.const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
S const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
= const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
C const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
1 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
2 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
5 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
2 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
Q    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
B    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
y    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
t    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
e    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
A    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
r    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
r    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
a    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
y    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
(    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
r    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
e    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
i    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
n    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
t    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
e    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
r    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
p    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
r    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
e    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
t    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
_    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
c    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
a    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
s    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
t    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
<    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
c    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
o    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
n    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
s    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
t    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
c    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
h    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
a    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
r    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
*    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
>    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
(    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
d    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
a    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
t    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
a    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
)    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
+    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
1    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
,    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
q    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
s    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
i    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
z    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
e    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
t    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
y    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
p    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
e    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
(    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
s    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
i    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
z    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
e    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
-    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
     const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
1    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
)    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
)    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
    // No line is lost: every non-empty line comes back, as a station or as it was.
    const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
    if (written.size() != lines.size() - lines.count(QString()))
        std::abort();
    if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
        std::abort();
    // The stations, written from what was loaded, load again to the same stations.
    const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
    if (stations.size() > kartovia::kMyDxRows)
        std::abort();
    const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
    if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
        std::abort();
)    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
S const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
= const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
.const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 1 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 C const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 h const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 (const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty()) std::abort();
'    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty()) std::abort();
\ const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty()) std::abort();
'    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
M const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
= const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
M const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 , const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
Q const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
S const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
= const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
S const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
         .const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
         .const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 z const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 (const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 > const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 : const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 : const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 M const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 R const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
b const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
c const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
M const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
= const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
l const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
M const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 , const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 p const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
f const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 k const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 v const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 : const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 : const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 m const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 y const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 D const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 x const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 S const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 L const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 (const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
          .const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  g const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();
  d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
  // No line is lost: every non-empty line comes back, as a station or as it was.
  const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
  if (written.size() != lines.size() - lines.count(QString())) std::abort();
  if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
  // The stations, written from what was loaded, load again to the same stations.
  const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
  if (stations.size() > kartovia::kMyDxRows) std::abort();
  const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
  if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
      std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 !const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 = const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 w const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 i const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();
 n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
s const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
d const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
:    const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
a const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
b const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
o const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
(const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
 // No line is lost: every non-empty line comes back, as a station or as it was.
 const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
 if (written.size() != lines.size() - lines.count(QString())) std::abort();
 if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped) std::abort();
 // The stations, written from what was loaded, load again to the same stations.
 const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
 if (stations.size() > kartovia::kMyDxRows) std::abort();
 const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
 if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
     std::abort();) const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
e const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
t const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
u const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
r const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
n const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
0 const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
;
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
}
const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();

const kartovia::MyDxLoad loaded = kartovia::loadMyDx(lines, separator);
// No line is lost: every non-empty line comes back, as a station or as it was.
const QStringList written = kartovia::myDxSettingsLines(loaded.grid, loaded.notLoaded);
if (written.size() != lines.size() - lines.count(QString()))
    std::abort();
if (loaded.notLoaded.size() != loaded.beyondRows + loaded.skipped)
    std::abort();
// The stations, written from what was loaded, load again to the same stations.
const QStringList stations = kartovia::myDxSettingsLines(loaded.grid);
if (stations.size() > kartovia::kMyDxRows)
    std::abort();
const kartovia::MyDxLoad again = kartovia::loadMyDx(stations, separator);
if (kartovia::myDxSettingsLines(again.grid) != stations || !again.notLoaded.isEmpty())
    std::abort();
