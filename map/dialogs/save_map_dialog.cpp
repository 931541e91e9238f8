// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/dialogs/save_map_dialog.h"

#include "map/app/app_fonts.h"
#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "map/core/bmp.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace kartovia
{

namespace
{

// The design size of the window less the frame the desktop adds around it.
constexpr int kSaveDialogWidth = 334;
constexpr int kSaveDialogHeight = 125;

} // namespace

SaveMapDialog::SaveMapDialog(KartoviaState &state, KartoviaServices &services,
                             GeneratorWindow &generator, AzimuthWindow &azimuth, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_state(state), m_services(services), m_generator(generator),
      m_azimuth(azimuth)
{
    setObjectName(QStringLiteral("SaveMapDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setFont(msSansSerif(11));
    move(198, 107);
    setFixedSize(kSaveDialogWidth, kSaveDialogHeight);

    fileNameEdit = new QLineEdit(QStringLiteral("image1.bmp"), this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    fileNameEdit->setFont(arialPixels(12, true));
    fileNameEdit->setGeometry(24, 16, 289, 23);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setFont(arialPixels(12, true));
    okButton->setGeometry(24, 64, 113, 25);
    connect(okButton, &QPushButton::clicked, this, &SaveMapDialog::okClicked);

    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setFont(arialPixels(12, true));
    cancelButton->setGeometry(192, 64, 121, 25);
    connect(cancelButton, &QPushButton::clicked, this, &SaveMapDialog::cancelClicked);
}

SaveMapDialog::~SaveMapDialog() = default;

void SaveMapDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        windowShown();
}

void SaveMapDialog::windowShown()
{
    setWindowTitle(m_state.TitlePrefix + m_state.SaveItemCaption);
    if (m_state.LanguageCode == QLatin1String("F")) {
        cancelButton->setText(QStringLiteral("Annuler"));
        m_rejection = QStringLiteral("Entrer un nom de fichier sous la forme *.bmp !");
    } else if (m_state.LanguageCode == QLatin1String("E")) {
        cancelButton->setText(QStringLiteral("Cancel"));
        m_rejection = QStringLiteral("File name must be like *.bmp !");
    }
    fileNameEdit->setFocus(Qt::OtherFocusReason);
}

void SaveMapDialog::okClicked()
{
    const QString name = fileNameEdit->text();
    // Case matters: "MAP.BMP" is refused, as the loader at start-up would refuse it.
    if (!name.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive)) {
        m_services.beeper.beep();
        m_services.boxes.show(kv::BoxKind::Plain, m_rejection);
        return;
    }
    // The settings keep the full path, so that the next start finds the map wherever it is
    // started from.
    const QString path = QFileInfo(name).absoluteFilePath();
    const bool english = m_state.LanguageCode == QLatin1String("E");
    // The settings file is Windows-1252 text: a name it cannot hold could not be loaded again.
    const QString outside = kv::charactersOutsideCp1252(path);
    if (!outside.isEmpty()) {
        m_services.beeper.beep();
        m_services.boxes.show(
            kv::BoxKind::Error,
            (english ? QStringLiteral("The map cannot be remembered under the name \"%1\": the "
                                      "settings file cannot hold the characters %2. Choose "
                                      "another name or folder.")
                     : QStringLiteral("La carte ne peut pas être retenue sous le nom « %1 » : le "
                                      "fichier de réglages ne peut pas contenir les caractères "
                                      "%2. Choisissez un autre nom ou dossier."))
                .arg(QDir::toNativeSeparators(path), outside));
        return;
    }
    // The picture goes to a temporary file beside the target that replaces it only once complete:
    // a failed save leaves an existing map file as it was, and nothing of the state changes.
    int fileError = 0;
    if (!WriteBmpFile(path, m_azimuth.mapPicture(), nullptr, &fileError)) {
        m_services.boxes.show(
            kv::BoxKind::Error,
            (english ? QStringLiteral("Cannot save the map to \"%1\": %2.")
                     : QStringLiteral("Impossible d'enregistrer la carte dans « %1 » : %2."))
                .arg(QDir::toNativeSeparators(path), kv::fileErrorText(fileError, !english)));
        return;
    }
    m_state.ImageFileName = path;
    m_state.ImageCentreText = m_state.CentreText;
    m_state.MapUnsaved = false;
    close();
}

void SaveMapDialog::cancelClicked()
{
    close();
}

void SaveMapDialog::closeEvent(QCloseEvent *event)
{
    event->accept(); // closing only hides: the name typed last stays for the next showing
    windowClosed();
}

void SaveMapDialog::windowClosed()
{
    if (!m_state.QuitAfterSave || m_state.Ending)
        return;
    // The user chose to save while quitting: saved or not, the program ends now.
    m_generator.SaveSettings();
    m_state.FocusAzimutPending = false;
    m_generator.EndProgram();
}

} // namespace kartovia
