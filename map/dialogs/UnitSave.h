#pragma once
// The map save dialog: writes the azimuth window's map picture, overlays and captions included,
// to a 16-colour bitmap file and remembers it as the map to load at the next start.

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace kartovia {

class TFormAzimut;
class TFormCarte;

class TFormSave : public QWidget {
    Q_OBJECT
public:
    // Created hidden at start-up, after the azimuth window; only shown and hidden afterwards.
    TFormSave(KartoviaState &state, KartoviaServices &services, TFormCarte &carte,
              TFormAzimut &azimut, QWidget *parent = nullptr);
    ~TFormSave() override;

    QLineEdit *EditNomFichier = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // The refusal of a name that does not end in ".bmp"; the language sets it at each showing.
    const QString &rejectionMessage() const { return m_rejection; }

    void FormShow();
    void ButtonOKClick();
    void ButtonCancelClick();
    // The dialog closes (OK, Cancel, title bar); on the quitting path the program ends.
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    KartoviaState &m_state;
    KartoviaServices &m_services;
    TFormCarte &m_carte;
    TFormAzimut &m_azimut;
    QString m_rejection = QStringLiteral("Name must be like *.bmp");
};

} // namespace kartovia
