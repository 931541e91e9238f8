// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/dialogs/save_map_dialog.h"

#include "map/app/app_fonts.h"
#include "map/app/azimuth_window.h"
#include "map/app/generator_window.h"
#include "map/app/kartovia_language.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "map/core/bmp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace kartovia
{

namespace
{

// The design size of the window less the frame the desktop adds around it. The window is made
// wider when its title or the Browse button need it.
constexpr int kSaveDialogWidth = 334;
constexpr int kSaveDialogHeight = 125;
constexpr int kMargin = 24;
// What the desktop's title bar takes besides the title: the icon and three buttons, with room.
constexpr int kTitleBarExtras = 150;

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

    fileNameEdit = new QLineEdit(QStringLiteral("image1.bmp"), this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    fileNameEdit->setFont(arialPixels(12, true));
    fileNameEdit->setGeometry(24, 16, 289, 23);

    connect(fileNameEdit, &QLineEdit::returnPressed, this, &SaveMapDialog::okClicked);

    browseButton = new QPushButton(QStringLiteral("Parcourir…"), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    browseButton->setFont(arialPixels(12, true));
    browseButton->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &SaveMapDialog::browseClicked);

    chooseFile = [](QWidget *parent, const QString &title, const QString &proposed,
                    const QString &filter) {
        return QFileDialog::getSaveFileName(parent, title, proposed, filter);
    };

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setFont(arialPixels(12, true));
    okButton->setGeometry(24, 64, 113, 25);
    connect(okButton, &QPushButton::clicked, this, &SaveMapDialog::okClicked);

    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setFont(arialPixels(12, true));
    connect(cancelButton, &QPushButton::clicked, this, &SaveMapDialog::cancelClicked);
    // Esc cancels as the button does (Enter in the name field is OK).
    auto *escape = new QAction(this);
    escape->setObjectName(QStringLiteral("escapeAction"));
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &SaveMapDialog::cancelClicked);
    addAction(escape);
    placeControls();
}

void SaveMapDialog::placeControls()
{
    // The name field keeps its design place; Browse follows it, wide enough for either language.
    const QFontMetrics buttonText(browseButton->font());
    const int browseWidth = std::max(buttonText.horizontalAdvance(QStringLiteral("Parcourir…")),
                                     buttonText.horizontalAdvance(QStringLiteral("Browse…"))) +
                            24;
    const int browseLeft = 24 + 289 + 8;
    int width = std::max(kSaveDialogWidth, browseLeft + browseWidth + kMargin);
    // The whole title shows in the desktop's title bar (its font is the application's, bold).
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    width =
        std::max(width, QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarExtras);
    fileNameEdit->setGeometry(24, 16, 289, 23);
    browseButton->setGeometry(browseLeft, 15, width - kMargin - browseLeft, 25);
    okButton->setGeometry(24, 64, 113, 25);
    cancelButton->setGeometry(width - kMargin - 121, 64, 121, 25);
    setFixedSize(width, kSaveDialogHeight);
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
    if (chosenLanguage(m_state)) { // before a choice the design texts stay
        cancelButton->setText(QCoreApplication::translate("kartovia::SaveMapDialog", "Cancel"));
        browseButton->setText(QCoreApplication::translate("kartovia::SaveMapDialog", "Browse…"));
        m_rejection = QCoreApplication::translate("kartovia::SaveMapDialog",
                                                  "File name must be like *.bmp !");
    }
    placeControls();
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
    // The settings file is Windows-1252 text: a name it cannot hold could not be loaded again.
    const QString outside = kv::charactersOutsideCp1252(path);
    if (!outside.isEmpty()) {
        m_services.beeper.beep();
        m_services.boxes.show(
            kv::BoxKind::Error,
            QCoreApplication::translate(
                "kartovia::SaveMapDialog",
                "The map cannot be remembered under the name \"%1\": the settings file cannot hold "
                "the characters %2. Choose another name or folder.")
                .arg(QDir::toNativeSeparators(path), outside));
        return;
    }
    // The picture goes to a temporary file beside the target that replaces it only once complete:
    // a failed save leaves an existing map file as it was, and nothing of the state changes.
    int fileError = 0;
    if (!WriteBmpFile(path, m_azimuth.mapPicture(), nullptr, &fileError)) {
        m_services.boxes.show(
            kv::BoxKind::Error,
            QCoreApplication::translate("kartovia::SaveMapDialog",
                                        "Cannot save the map to \"%1\": %2.")
                .arg(QDir::toNativeSeparators(path), kv::fileErrorText(fileError)));
        return;
    }
    m_state.ImageFileName = path;
    m_state.ImageCentreText = m_state.CentreText;
    m_state.MapUnsaved = false;
    close();
}

void SaveMapDialog::browseClicked()
{
    const QString typed = fileNameEdit->text().trimmed();
    const QString proposed =
        QDir::current().absoluteFilePath(typed.isEmpty() ? QStringLiteral("image1.bmp") : typed);
    QString chosen = chooseFile(
        this, windowTitle(), proposed,
        QCoreApplication::translate("kartovia::SaveMapDialog", "16-colour bitmaps (*.bmp)"));
    if (chosen.isEmpty())
        return; // cancelled: the name field keeps what it had
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QLatin1String(".bmp");
    // A file of the current folder keeps the short name the field shows; any other, its path.
    const QString relative = QDir::current().relativeFilePath(chosen);
    fileNameEdit->setText(relative.contains(QLatin1Char('/')) ? QDir::cleanPath(chosen) : relative);
    fileNameEdit->setFocus(Qt::OtherFocusReason);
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
