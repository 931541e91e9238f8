// SPDX-License-Identifier: GPL-3.0-or-later
// Spots on the screen, offscreen: markers land where the projection puts them, in their band's
// colour, fading with age, hidden by the filter; a click finds the nearest spot; the list sorts
// and reports the clicked spot; the filter menu builds the filter; the settings dialog refuses
// values that cannot work, in English and in French.

#include "common/program_translator.h"
#include "map/dialogs/spots_dialog.h"
#include "map/spots_view/spot_list_view.h"
#include "map/spots_view/spot_overlay.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace kartovia;
using namespace kartovia::spots;

Q_DECLARE_METATYPE(kartovia::spots::Spot)

namespace
{

Spot located(const QString &call, double kHz, const QString &locator, qint64 receivedMs,
             const QString &mode = QStringLiteral("CW"))
{
    Spot s;
    s.call = call;
    s.frequencyKHz = kHz;
    s.band = bandOfKHz(kHz);
    s.mode = mode;
    s.locator = locator;
    s.receivedMs = receivedMs;
    return s;
}

// The marker's centre pixel after painting the store on white, without labels.
QColor centrePixel(const SpotStore &store, const SpotFilter &filter, qint64 now, const Spot &spot)
{
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QRectF disc(0, 0, 400, 400);
    const AzimuthalProjection projection(48.85, 2.35);
    {
        QPainter p(&image);
        SpotOverlayStyle style;
        style.labels = false;
        paintSpots(p, disc, projection, store, filter, now, {}, style);
    }
    const QPointF at = spotPoint(projection, disc, spot);
    return image.pixelColor(at.toPoint());
}

} // namespace

class TestSpotsView : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { qRegisterMetaType<kartovia::spots::Spot>(); }
    void markers();
    void coveredSpotsLeaveNoTrace();
    void labelsReadOnTheNightShade();
    void layerIsDrawnOncePerChange();
    void clickFindsNearestSpot();
    void listSortsAndReportsClicks();
    void filterMenu();
    void dialog_data();
    void dialog();
    void dialogLanguages();
};

void TestSpotsView::markers()
{
    SpotStore store;
    store.setCentre(48.85, 2.35);
    store.setMaxAgeMinutes(10);
    const qint64 min = 60000;
    const Spot fresh = located(QStringLiteral("JA1ABC"), 14025, QStringLiteral("PM95"), 10 * min);
    const Spot old = located(QStringLiteral("W1AW"), 7025, QStringLiteral("FN31"), 0);
    store.add(fresh, 10 * min);
    store.add(old, 10 * min);
    // Independent check of the position: the projection puts FN31 west-north-west of Paris.
    const AzimuthalProjection projection(48.85, 2.35);
    const QPointF w = spotPoint(projection, QRectF(0, 0, 400, 400), store.spots().back());
    QVERIFY(w.x() < 200 && w.y() < 200);

    // A new spot in its band's full colour; a spot at the age limit at a quarter over white.
    QCOMPARE(centrePixel(store, {}, 10 * min, store.spots().front()), bandColour("20m"));
    const QColor faded = centrePixel(store, {}, 10 * min, store.spots().back());
    const QColor band40 = bandColour("40m");
    auto blend = [](int c) { return int(std::lround(255 + (c - 255) * 0.25)); };
    QVERIFY2(std::abs(faded.red() - blend(band40.red())) <= 2 &&
                 std::abs(faded.green() - blend(band40.green())) <= 2 &&
                 std::abs(faded.blue() - blend(band40.blue())) <= 2,
             qPrintable(faded.name()));
    // Filtered out: nothing drawn there.
    SpotFilter only40;
    only40.bands = {QStringLiteral("40m")};
    QCOMPARE(centrePixel(store, only40, 10 * min, store.spots().front()), QColor(Qt::white));
    // Neighbouring bands differ.
    QVERIFY(bandColour("20m") != bandColour("17m"));
    QVERIFY(bandColour("40m") != bandColour("30m"));
}

void TestSpotsView::labelsReadOnTheNightShade()
{
    // A label over the night shade's dark blue: its pixels (what labels add) hold black text on a
    // light halo, so the text stands out from the halo and the halo from the shade.
    SpotStore store;
    store.setCentre(48.85, 2.35);
    store.add(located(QStringLiteral("JA2XYZ"), 14025, QStringLiteral("PM95"), 0), 0);
    const QColor shade(20, 20, 70);
    auto paint = [&](bool labels) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(shade);
        QPainter p(&image);
        SpotOverlayStyle style;
        style.labels = labels;
        paintSpots(p, QRectF(0, 0, 400, 400), AzimuthalProjection(48.85, 2.35), store, {}, 0, {},
                   style);
        return image;
    };
    const QImage with = paint(true);
    const QImage without = paint(false);
    int light = 0, dark = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            const int grey = qGray(with.pixel(x, y));
            light += grey > 200;
            dark += grey < 40 && with.pixelColor(x, y) != shade;
        }
    QVERIFY2(light > 20, qPrintable(QString::number(light)));
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
}

void TestSpotsView::coveredSpotsLeaveNoTrace()
{
    // Spots at one place (a country's point): only the newest is drawn, label included; the
    // older ones under it would only garble its label. Elsewhere every spot is drawn.
    auto paint = [](const SpotStore &store, const QString &selected = {}) {
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        paintSpots(p, QRectF(0, 0, 400, 400), AzimuthalProjection(48.85, 2.35), store, {}, 0,
                   selected);
        return image;
    };
    SpotStore newestOnly;
    newestOnly.setCentre(48.85, 2.35);
    newestOnly.add(located(QStringLiteral("JA2XYZ"), 14025, QStringLiteral("PM95"), 0), 0);
    SpotStore pile;
    pile.setCentre(48.85, 2.35);
    pile.add(located(QStringLiteral("JA1ABCDEF"), 7025, QStringLiteral("PM95"), 0), 0);
    pile.add(located(QStringLiteral("JH3QQQQQ"), 21025, QStringLiteral("PM95"), 0), 0);
    pile.add(located(QStringLiteral("JA2XYZ"), 14025, QStringLiteral("PM95"), 0), 0);
    QCOMPARE(pile.spots().size(), std::size_t(3));
    QCOMPARE(paint(pile), paint(newestOnly));

    // A spot elsewhere is drawn, and a covered spot of the selected call is drawn and ringed.
    SpotStore apart = newestOnly;
    apart.add(located(QStringLiteral("W1AW"), 7025, QStringLiteral("FN31"), 0), 0);
    QVERIFY(paint(apart) != paint(newestOnly));
    QVERIFY(paint(pile, QStringLiteral("JA1ABCDEF")) != paint(newestOnly));
}

void TestSpotsView::layerIsDrawnOncePerChange()
{
    // The map repaints often (a key, the blinking marker); the spots are drawn again only when
    // they, the filter or the map changed. What the layer shows is what painting them directly
    // shows; the selected spot's ring follows at once.
    SpotStore store;
    store.setCentre(48.85, 2.35);
    const Spot ja = located(QStringLiteral("JA1ABC"), 14025, QStringLiteral("PM95"), 0);
    store.add(ja, 0);
    const QRectF disc(0, 0, 400, 400);
    const AzimuthalProjection projection(48.85, 2.35);
    SpotLayer layer;
    auto viaLayer = [&](const QRectF &d, const QString &selected = {}) {
        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        layer.paint(p, QSize(400, 400), d, 48.85, 2.35, store, {}, 0, selected);
        return image;
    };
    auto direct = [&](const QString &selected = {}) {
        QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        paintSpots(p, disc, projection, store, {}, 0, selected);
        return image;
    };
    // Same pixels, but for rounding where the layer's edges are blended (at most 2 per channel).
    auto near = [](const QImage &a, const QImage &b) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 ||
                    std::abs(qBlue(p) - qBlue(q)) > 2)
                    return false;
            }
        return true;
    };
    const QImage first = viaLayer(disc);
    QVERIFY(near(first, direct()));
    QCOMPARE(layer.drawings(), 1);

    // A new spot: not drawn until the layer is told; then it is.
    store.add(located(QStringLiteral("W1AW"), 7025, QStringLiteral("FN31"), 0), 0);
    QCOMPARE(viaLayer(disc), first);
    QCOMPARE(layer.drawings(), 1);
    layer.invalidate();
    QVERIFY(near(viaLayer(disc), direct()));
    QCOMPARE(layer.drawings(), 2);

    // The ring needs no new drawing of the spots.
    // (the ring's left edge, 7 pixels left of the marker's centre, away from the label)
    const QPoint ringEdge =
        (spotPoint(projection, disc, store.spots().front()) - QPointF(7, 0)).toPoint();
    const QColor ring = viaLayer(disc, QStringLiteral("JA1ABC")).pixelColor(ringEdge);
    QVERIFY2(ring.red() > 200 && ring.green() < 120 && ring.blue() < 120, qPrintable(ring.name()));
    QCOMPARE(viaLayer(disc).pixelColor(ringEdge), QColor(Qt::white));
    QCOMPARE(layer.drawings(), 2);

    // Another disc (a resize) draws again.
    viaLayer(QRectF(50, 50, 300, 300));
    QCOMPARE(layer.drawings(), 3);
}

void TestSpotsView::clickFindsNearestSpot()
{
    SpotStore store;
    store.setCentre(48.85, 2.35);
    store.add(located(QStringLiteral("JA1ABC"), 14025, QStringLiteral("PM95"), 0), 0);
    store.add(located(QStringLiteral("JA2XYZ"), 7025, QStringLiteral("PM95"), 0), 0); // same place
    store.add(located(QStringLiteral("W1AW"), 14025, QStringLiteral("FN31"), 0), 0);
    Spot nowhere;
    nowhere.call = QStringLiteral("9Q1AB");
    store.add(nowhere, 0); // not placed: never found
    const QRectF disc(0, 0, 400, 400);
    const AzimuthalProjection projection(48.85, 2.35);
    const QPointF ja = spotPoint(projection, disc, store.spots()[0]);
    const QPointF w = spotPoint(projection, disc, store.spots()[2]);

    auto near = [&](QPointF p, const SpotFilter &f = {}) {
        const auto i = spotNear(p, 6, disc, projection, store, f);
        return i ? store.spots()[*i].call : QString();
    };
    QCOMPARE(near(w + QPointF(3, 3)), QStringLiteral("W1AW"));
    QCOMPARE(near(w + QPointF(6, 6)), QString()); // 8.5 px away
    QCOMPARE(near(ja), QStringLiteral("JA2XYZ")); // the newer of two at one place
    SpotFilter only20;
    only20.bands = {QStringLiteral("20m")};
    QCOMPARE(near(ja, only20), QStringLiteral("JA1ABC"));
    QCOMPARE(near(QPointF(200, 200)), QString()); // Paris: no spot there
}

void TestSpotsView::listSortsAndReportsClicks()
{
    SpotStore store;
    store.setCentre(48.85, 2.35);
    store.add(located(QStringLiteral("W1AW"), 7025, QStringLiteral("FN31"), 0), 0);
    store.add(located(QStringLiteral("JA1ABC"), 14025, QStringLiteral("PM95"), 60000), 60000);
    store.add(located(QStringLiteral("F5XYZ"), 1830, QStringLiteral("JN18"), 120000), 120000);
    SpotListView view;
    view.resize(500, 200);
    view.model().refresh(store, {}, 180000);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Newest first by default (age ascending).
    QCOMPARE(view.spotAtRow(0).call, QStringLiteral("F5XYZ"));
    view.sortByColumn(SpotListModel::FrequencyColumn, Qt::DescendingOrder);
    QCOMPARE(view.spotAtRow(0).call, QStringLiteral("JA1ABC"));
    QCOMPARE(view.spotAtRow(2).call, QStringLiteral("F5XYZ"));

    QSignalSpy chosen(&view, &SpotListView::spotChosen);
    const QModelIndex second = view.QTableView::model()->index(1, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(second).center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).value<Spot>().call, QStringLiteral("W1AW"));
}

void TestSpotsView::filterMenu()
{
    SpotFilterMenu menu;
    QSignalSpy changed(&menu, &SpotFilterMenu::filterChanged);
    QVERIFY(menu.filter().bands.isEmpty());
    QVERIFY(menu.filter().modes.isEmpty());
    auto item = [](QMenu *m, const QString &text) {
        for (QAction *a : m->actions()) {
            if (a->text() == text)
                return a;
        }
        return static_cast<QAction *>(nullptr);
    };
    item(menu.bandsMenu(), QStringLiteral("20m"))->setChecked(false);
    QCOMPARE(changed.size(), 1);
    SpotFilter f = menu.filter();
    QVERIFY(!f.bands.contains(QStringLiteral("20m")));
    QVERIFY(f.bands.contains(QStringLiteral("40m")));
    QVERIFY(f.bands.contains(QString())); // unknown band still shown
    QVERIFY(!f.accepts(located(QStringLiteral("K1A"), 14025, {}, 0)));
    QVERIFY(f.accepts(located(QStringLiteral("K1A"), 7025, {}, 0)));

    // No mode checked: nothing passes.
    for (QAction *a : menu.modesMenu()->actions())
        a->setChecked(false);
    QVERIFY(!menu.filter().accepts(located(QStringLiteral("K1A"), 7025, {}, 0)));
    QVERIFY(!menu.filter().accepts(located(QStringLiteral("K1A"), 7025, {}, 0, QString())));

    menu.actions().first()->trigger(); // all bands and modes
    QVERIFY(menu.filter().bands.isEmpty());
    QVERIFY(menu.filter().modes.isEmpty());
}

void TestSpotsView::dialog_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("problem"); // English; empty: accepted
    QTest::newRow("everything off") << "" << 0 << ""
                                    << ""
                                    << "";
    QTest::newRow("cluster") << "dxc.example.org" << 7300 << "f4abc"
                             << ""
                             << "";
    QTest::newRow("cluster without host") << "" << 7300 << "F4ABC"
                                          << ""
                                          << "The cluster needs a host name.";
    QTest::newRow("cluster without call") << "dxc.example.org" << 7300 << ""
                                          << ""
                                          << "The cluster needs your call sign.";
    QTest::newRow("a host without a port is kept, off") << "dxc.example.org" << 0 << ""
                                                        << ""
                                                        << "";
    QTest::newRow("multicast group") << "" << 0 << ""
                                     << "239.255.0.1"
                                     << "";
    QTest::newRow("IPv6 multicast group") << "" << 0 << ""
                                          << "ff02::1"
                                          << "";
    QTest::newRow("unicast address as group") << "" << 0 << ""
                                              << "192.168.1.10"
                                              << "192.168.1.10 is not a multicast address.";
    QTest::newRow("not an address") << "" << 0 << ""
                                    << "wsjtx"
                                    << "wsjtx is not a multicast address.";
}

void TestSpotsView::dialog()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, call);
    QFETCH(QString, group);
    QFETCH(QString, problem);
    SpotsDialog d;
    SpotsSettings start;
    start.WsjtxUdp = 2237;
    start.SpotAgeMinutes = 45;
    d.setValues(start);
    d.show();
    d.clusterHostEdit->setText(host);
    d.clusterPortSpin->setValue(port);
    d.clusterCallEdit->setText(call);
    d.wsjtxGroupEdit->setText(group);
    QSignalSpy accepted(&d, &QDialog::accepted);
    d.buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.problemLabel->text(), problem);
    QCOMPARE(accepted.size(), problem.isEmpty() ? 1 : 0);
    QCOMPARE(d.isVisible(), !problem.isEmpty());
    if (problem.isEmpty()) {
        const SpotsSettings v = d.values();
        QCOMPARE(v.ClusterHost, host);
        QCOMPARE(v.ClusterPort, port);
        QCOMPARE(v.ClusterCall, call.toUpper());
        QCOMPARE(v.WsjtxUdp, 2237);
        QCOMPARE(v.WsjtxGroup, group);
        QCOMPARE(v.SpotAgeMinutes, 45);
    }
}

void TestSpotsView::dialogLanguages()
{
    // Every text of the dialog in one language at a time.
    SpotsDialog d;
    d.wsjtxGroupEdit->setText(QStringLiteral("10.0.0.1"));
    auto texts = [&d] {
        QStringList out{d.windowTitle()};
        for (const QLabel *l : d.findChildren<QLabel *>())
            out << l->text();
        for (const QAbstractButton *b : d.buttons->buttons())
            out << b->text();
        return out.join(u'\n');
    };
    kv::ProgramTranslator::use(kv::Language::French);
    d.applyLanguage();
    d.accept();
    const QString french = texts();
    for (const char *word : {"Host", "Cancel", "Login", "stay", "is not"})
        QVERIFY2(!french.contains(QLatin1String(word)), word);
    QVERIFY(french.contains(QStringLiteral("n'est pas une adresse multicast")));
    kv::ProgramTranslator::use(kv::Language::English);
    d.applyLanguage();
    d.accept();
    const QString english = texts();
    for (const char *word : {"Hôte", "Annuler", "Indicatif", "Durée", "n'est pas"})
        QVERIFY2(!english.contains(QString::fromUtf8(word)), word);
    QVERIFY(english.contains(QStringLiteral("is not a multicast address")));
}

QTEST_MAIN(TestSpotsView)
#include "test_spots_view.moc"
