// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/readout_panel.h"

#include "map/app/app_fonts.h"
#include "map/app/azimuth_messages.h"
#include "map/core/call_resolution.h"
#include "map/core/readout.h"
#include "map/station/station_model.h"

#include "common/program_translator.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kartovia
{

namespace
{

// A readout whose text is drawn a little smaller when it does not fit its box (a narrow window,
// miles, a large scale factor whose fonts run wider), instead of being cut off.
class FittingLabel final : public QLabel
{
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent *event) override
    {
        const QFont fitted = ReadoutPanel::fittingFont(*this);
        if (fitted == font()) {
            QLabel::paintEvent(event);
            return;
        }
        QFrame::paintEvent(event); // the sunken frame; the background is already filled
        QPainter p(this);
        p.setFont(fitted);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(contentsRect().adjusted(ReadoutPanel::textIndent(*this), 0, 0, 0),
                   int(alignment()), text());
    }
};

// The caption between the readouts.
QString longPathCaption()
{
    return QCoreApplication::translate("kartovia::ReadoutPanel", "<=Direct          Long Path =>");
}

void makeReadout(QLabel *label, const QColor &background)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
}

} // namespace

ReadoutPanel::ReadoutPanel(QWidget *client)
{
    shortPathText = new FittingLabel(client);
    shortPathText->setObjectName(QStringLiteral("shortPathText"));
    makeReadout(shortPathText, kTooltipYellow);

    {
        // The design caption is French whatever the language in force (the chosen French's).
        const kv::ScopedLanguage design(kv::Language::French);
        longPathLabel = new QLabel(longPathCaption(), client);
    }
    longPathLabel->setObjectName(QStringLiteral("longPathLabel"));
    // The caption is set a hair tighter so that "=>" ends before the long-path readout instead
    // of running under it.
    QFont lpFont = arialPixels(12, true);
    lpFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    longPathLabel->setFont(lpFont);
    longPathLabel->adjustSize();

    longPathText = new FittingLabel(client);
    longPathText->setObjectName(QStringLiteral("longPathText"));
    makeReadout(longPathText, kLight3D);

    statusText = new QLabel(client);
    statusText->setObjectName(QStringLiteral("statusText"));

    rotatorText = new QLabel(client);
    rotatorText->setObjectName(QStringLiteral("rotatorText"));

    areaText = new QLabel(client);
    areaText->setObjectName(QStringLiteral("areaText"));
    areaText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    areaText->hide();

    bigAzimuthText = new QLabel(client);
    bigAzimuthText->setObjectName(QStringLiteral("bigAzimuthText"));
    bigAzimuthText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bigAzimuthText->setFont(arialPixels(12, true));
    bigAzimuthText->hide();
    place(604);
    describe();
    showBigAzimuth();
}

void ReadoutPanel::placeBigAzimuth(const QRect &area)
{
    // The largest bold face in which the widest of its lines as they can be ("LP 359°", "ANT ---")
    // fits the area's width and three lines its height.
    const QString widest =
        QCoreApplication::translate("kartovia::ReadoutPanel", "SP %1\nLP %2\nANT %1")
            .arg(QStringLiteral("359°"), QStringLiteral("359°"));
    int pixels = std::min(96, area.height() / 3);
    for (; pixels >= 24; pixels -= 2) {
        const QFontMetrics metrics(arialPixels(pixels, true));
        int width = 0;
        for (const QString &line : widest.split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line));
        if (width <= area.width() && 3 * metrics.lineSpacing() <= area.height())
            break;
    }
    if (pixels < 24) {
        bigAzimuthText->hide();
        return;
    }
    const QFont big = arialPixels(pixels, true);
    if (bigAzimuthText->font() != big)
        bigAzimuthText->setFont(big);
    bigAzimuthText->setGeometry(area);
    bigAzimuthText->show();
    bigAzimuthText->raise();
}

void ReadoutPanel::describe()
{
    // A description, not a name: a screen reader says the readout's text itself as its name.
    shortPathText->setAccessibleDescription(QCoreApplication::translate(
        "kartovia::ReadoutPanel", "Short path: azimuth and distance to the DX"));
    longPathText->setAccessibleDescription(QCoreApplication::translate(
        "kartovia::ReadoutPanel", "Long path: azimuth and distance to the DX"));
}

void ReadoutPanel::place(int top, int right)
{
    if (right >= 585) {
        shortPathText->setGeometry(8, top, 209, 19);
        longPathLabel->move(220, top);
        longPathText->setGeometry(376, top, 209, 19);
    } else {
        const int caption = longPathLabel->width();
        const int readout = std::max(60, (right - 8 - caption - 6) / 2);
        shortPathText->setGeometry(8, top, readout, 19);
        longPathLabel->move(8 + readout + 3, top);
        longPathText->setGeometry(8 + readout + 3 + caption + 2, top, readout, 19);
    }
    statusText->setGeometry(8, top + 22, 150, 17);
    rotatorText->setGeometry(160, top + 22, 224, 17);
    areaText->setGeometry(386, top + 22, 199, 17);
}

void ReadoutPanel::setStatus(const QString &text)
{
    m_mapPointShown = false;
    statusText->setText(text);
}

void ReadoutPanel::showMapPoint()
{
    setStatus(mapPointName());
    m_mapPointShown = true;
}

QString ReadoutPanel::status() const
{
    return statusText->text();
}

void ReadoutPanel::setRotatorText(const QString &text)
{
    rotatorText->setText(text);
}

int ReadoutPanel::textIndent(const QLabel &label)
{
    // As QLabel places a framed text without an indent of its own: half an "x" from the frame.
    if (label.indent() >= 0)
        return label.indent();
    return label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

QFont ReadoutPanel::fittingFont(const QLabel &label)
{
    QFont font = label.font();
    const int room = label.contentsRect().width() - textIndent(label);
    const QString text = label.text();
    for (int step = 0; step < 6 && room > 0; ++step) {
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
        if (font.pixelSize() > 0)
            font.setPixelSize(font.pixelSize() - 1);
        else
            font.setPointSizeF(font.pointSizeF() * 0.92);
    }
    return font;
}

void ReadoutPanel::setLongPathCaption(const QString &text)
{
    if (longPathLabel->text() == text)
        return;
    longPathLabel->setText(text);
    longPathLabel->adjustSize(); // both captions end before the long-path readout
}

void ReadoutPanel::setAreaText(const QString &text)
{
    areaText->setText(text);
    areaText->setToolTip(text); // the whole text where the place is too narrow
    areaText->setVisible(!text.isEmpty());
}

void ReadoutPanel::attach(StationModel &model, const KartoviaState &state)
{
    m_model = &model;
    m_state = &state;
    QObject::connect(&model, &StationModel::selectionStarted, statusText,
                     [this](const SelectedDx &dx) {
                         setStatus({});
                         if (!dx.bySearch)
                             setAreaText(QString()); // a row picked in the list speaks for itself
                     });
    QObject::connect(&model, &StationModel::pointed, shortPathText,
                     [this](const SelectedDx &, const Pointing &p) {
                         savedDirect = readoutText(m_state->Labels, p.wholeAzimuth, p.wholeDistance,
                                                   p.unitFactor);
                         savedLongPath = readoutText(m_state->Labels, p.wholeLongPathAzimuth,
                                                     p.wholeLongPathDistance, p.unitFactor);
                         m_shortAzimuth = int(p.wholeAzimuth);
                         m_longAzimuth = int(p.wholeLongPathAzimuth);
                         showBigAzimuth();
                         restorePointed();
                     });
    // No direction: the readouts say it is unknown.
    QObject::connect(&model, &StationModel::unpointable, shortPathText, [this] {
        savedDirect = savedLongPath = QStringLiteral("---");
        m_shortAzimuth.reset();
        m_longAzimuth.reset();
        showBigAzimuth();
        restorePointed();
    });
    QObject::connect(
        &model, &StationModel::choiceChanged, areaText,
        [this](const CallTarget &choice) { setAreaText(kartovia::choiceText(choice)); });
    QObject::connect(&model, &StationModel::antennaChanged, rotatorText, [this] { showAntenna(); });
}

void ReadoutPanel::showMouse(int x, int y)
{
    const ReadoutPair r = mouseReadout(x, y, m_state->UnitFactor, m_state->Labels);
    shortPathText->setText(r.direct);
    longPathText->setText(r.longPath);
}

bool ReadoutPanel::restorePointed()
{
    shortPathText->setText(savedDirect);
    longPathText->setText(savedLongPath);
    return !shortPathText->text().isEmpty();
}

void ReadoutPanel::retranslate()
{
    setLongPathCaption(longPathCaption());
    describe();
    showBigAzimuth();
    // What is already shown follows at once: the chosen country and area, "map point".
    if (m_model->lastChoice())
        setAreaText(kartovia::choiceText(*m_model->lastChoice()));
    if (m_mapPointShown)
        showMapPoint();
}

void ReadoutPanel::showAntenna()
{
    setRotatorText(antennaText(m_model->overlays().antenna, m_model->overlays().heading));
    showBigAzimuth();
}

void ReadoutPanel::showBigAzimuth()
{
    // Unknown is said as unknown: "---" until a DX is pointed or while the heading is unknown.
    const auto degrees = [](std::optional<int> value) {
        return value ? QStringLiteral("%1°").arg(*value % 360) : QStringLiteral("---");
    };
    std::optional<int> heading;
    if (m_model && m_model->overlays().antenna == AntennaState::Reading &&
        m_model->overlays().heading)
        heading = int(std::lround(*m_model->overlays().heading));
    QString text = QCoreApplication::translate("kartovia::ReadoutPanel", "SP %1\nLP %2")
                       .arg(degrees(m_shortAzimuth), degrees(m_longAzimuth));
    if (m_model && m_model->overlays().antenna != AntennaState::Off)
        text +=
            QCoreApplication::translate("kartovia::ReadoutPanel", "\nANT %1").arg(degrees(heading));
    bigAzimuthText->setText(text);
}

} // namespace kartovia
