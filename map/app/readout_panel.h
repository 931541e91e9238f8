// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readouts under the map: the direct and long-path readouts with their caption, and a status
// line beneath them (what the map shows and what the rotator does). A place for a country or area
// readout ("areaText") is kept at the right of the status line, empty and hidden until used.
// A view of the station model: it shows the pointing, the refusals, what the call-sign box chose
// and the antenna as the model signals them.

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace kartovia
{

class StationModel;
struct KartoviaState;

class ReadoutPanel
{
  public:
    // Creates the labels on `client`.
    explicit ReadoutPanel(QWidget *client);

    // Places the labels in the band that starts `top` pixels down (4 pixels under the map). Their
    // design places end at x = 585; when `right` is smaller (a narrow window) the two readouts
    // share what is left so that nothing runs under the DX column.
    void place(int top, int right = 585);
    // The big azimuth readout in `area` (the map's margin beside the disc, in the client's
    // pixels), its digits as large as the area allows; hidden when `area` is too small for them.
    void placeBigAzimuth(const QRect &area);

    void setStatus(const QString &text);
    // "map point" in the status line (a double-clicked place); it follows a language switch.
    void showMapPoint();
    QString status() const;
    // The country or area of the selected DX; empty hides it.
    void setAreaText(const QString &text);
    // The font a readout's text is drawn in: its own, or a little smaller (at most 6 steps) when
    // the text would not fit its box otherwise.
    static QFont fittingFont(const QLabel &label);
    // Where a framed label's text begins, from the inside of its frame.
    static int textIndent(const QLabel &label);

    // The caption between the readouts, in the current language.
    void setLongPathCaption(const QString &text);
    // What the antenna does (heading or why it is unknown); empty when no rotator is set.
    void setRotatorText(const QString &text);

    // Shows what `model` signals in `state`'s language, labels and unit.
    void attach(StationModel &model, const KartoviaState &state);
    // The readouts of the mouse at pixel (x, y) of the 600 x 600 map.
    void showMouse(int x, int y);
    // The readouts of the DX pointed last again; false when they are empty (nothing pointed).
    bool restorePointed();
    // What is already shown follows the language just chosen (the one in force).
    void retranslate();
    void describe();
    // What the antenna does, in the current language.
    void showAntenna();

    // The readouts of the DX pointed last, shown again when the mouse leaves the map.
    QString savedDirect;
    QString savedLongPath;

    QLabel *shortPathText = nullptr;
    QLabel *longPathLabel = nullptr;
    QLabel *longPathText = nullptr;
    QLabel *statusText = nullptr;
    QLabel *rotatorText = nullptr;
    QLabel *areaText = nullptr;
    // Short path, long path and the antenna's heading in large digits, one above the other;
    // shown only where the window leaves a margin beside the map's disc.
    QLabel *bigAzimuthText = nullptr;

  private:
    void showBigAzimuth();
    std::optional<int> m_shortAzimuth; // the DX pointed last; nullopt while none or unpointable
    std::optional<int> m_longAzimuth;
    StationModel *m_model = nullptr;
    const KartoviaState *m_state = nullptr;
    bool m_mapPointShown = false;
};

} // namespace kartovia
