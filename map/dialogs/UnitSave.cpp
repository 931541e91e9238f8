#include "map/dialogs/UnitSave.h"

#include "map/app/UnitAzimut.h"
#include "map/app/UnitCarte.h"
#include "map/app/app_fonts.h"

#include "map/core/bmp.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace kartovia {

namespace {

// The design size of the window less the frame the desktop adds around it.
constexpr int kClientWidth = 334;
constexpr int kClientHeight = 125;

} // namespace

TFormSave::TFormSave(KartoviaState &state, KartoviaServices &services, TFormCarte &carte,
                     TFormAzimut &azimut, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_state(state), m_services(services), m_carte(carte),
      m_azimut(azimut)
{
    setObjectName(QStringLiteral("FormSave"));
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setFont(msSansSerif(11));
    move(198, 107);
    setFixedSize(kClientWidth, kClientHeight);

    EditNomFichier = new QLineEdit(QStringLiteral("image1.bmp"), this);
    EditNomFichier->setObjectName(QStringLiteral("EditNomFichier"));
    EditNomFichier->setFont(arialPixels(12, true));
    EditNomFichier->setGeometry(24, 16, 289, 23);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setFont(arialPixels(12, true));
    ButtonOK->setGeometry(24, 64, 113, 25);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormSave::ButtonOKClick);

    ButtonCancel = new QPushButton(QStringLiteral("Annuler"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setFont(arialPixels(12, true));
    ButtonCancel->setGeometry(192, 64, 121, 25);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormSave::ButtonCancelClick);
}

TFormSave::~TFormSave() = default;

void TFormSave::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormSave::FormShow()
{
    setWindowTitle(m_state.TitlePrefix + m_state.SaveItemCaption);
    if (m_state.LanguageCode == QLatin1String("F")) {
        ButtonCancel->setText(QStringLiteral("Annuler"));
        m_rejection = QStringLiteral("Entrer un nom de fichier sous la forme *.bmp !");
    } else if (m_state.LanguageCode == QLatin1String("E")) {
        ButtonCancel->setText(QStringLiteral("Cancel"));
        m_rejection = QStringLiteral("File name must be like *.bmp !");
    }
    EditNomFichier->setFocus(Qt::OtherFocusReason);
}

void TFormSave::ButtonOKClick()
{
    const QString name = EditNomFichier->text();
    // Case matters: "MAP.BMP" is refused, as the loader at start-up would refuse it.
    if (!name.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive)) {
        m_services.beeper.beep();
        m_services.boxes.show(kv::BoxKind::Plain, m_rejection);
        return;
    }
    // The picture goes to a temporary file beside the target that replaces it only once complete:
    // a failed save leaves an existing map file as it was, and nothing of the state changes.
    QString error;
    if (!WriteBmpFile(name, m_azimut.mapPicture(), &error)) {
        m_services.boxes.show(kv::BoxKind::Error, error);
        return;
    }
    m_state.ImageFileName = name;
    m_state.ImageCentreText = m_state.CentreText;
    m_state.MapUnsaved = false;
    close();
}

void TFormSave::ButtonCancelClick()
{
    close();
}

void TFormSave::closeEvent(QCloseEvent *event)
{
    event->accept(); // closing only hides: the name typed last stays for the next showing
    FormClose();
}

void TFormSave::FormClose()
{
    if (!m_state.QuitAfterSave)
        return;
    // The user chose to save while quitting: saved or not, the program ends now.
    m_carte.SaveSettings();
    m_state.FocusAzimutPending = false;
    m_carte.EndProgram();
}

} // namespace kartovia
