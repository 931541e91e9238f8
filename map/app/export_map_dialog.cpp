// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/export_map_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kartovia
{

namespace
{

constexpr int kPreviewSize = 360;

} // namespace

ExportMapDialog::ExportMapDialog(const VectorMapOptions &base, const QStringList &catalogue,
                                 QWidget *parent)
    : QDialog(parent), m_base(base), m_catalogue(catalogue)
{
    setWindowTitle(QStringLiteral("Export map"));
    setObjectName(QStringLiteral("exportMapDialog"));

    formatBox = new QComboBox(this);
    formatBox->addItems(
        {QStringLiteral("PNG picture"), QStringLiteral("PDF page"), QStringLiteral("SVG page")});
    sizeBox = new QSpinBox(this);
    sizeBox->setRange(kMinExportSize, kMaxExportSize);
    sizeBox->setValue(4096);
    sizeBox->setSuffix(QStringLiteral(" px"));
    pageBox = new QComboBox(this);
    for (PageFormat page :
         {PageFormat::A4, PageFormat::A3, PageFormat::A2, PageFormat::A1, PageFormat::A0,
          PageFormat::Letter, PageFormat::Legal, PageFormat::Tabloid}) {
        QString name = pageFormatName(page);
        name[0] = name[0].toUpper();
        if (name.size() == 2)
            name = name.toUpper();
        pageBox->addItem(name, int(page));
    }
    connect(pageBox, &QComboBox::currentIndexChanged, this, &ExportMapDialog::optionsChanged);
    paletteBox = new QComboBox(this);
    paletteBox->addItems({QStringLiteral("Colour"), QStringLiteral("Grey (laser printers)"),
                          QStringLiteral("Ink saving")});
    connect(paletteBox, &QComboBox::currentIndexChanged, this, &ExportMapDialog::optionsChanged);

    auto check = [this](const QString &text, bool on) {
        auto *box = new QCheckBox(text, this);
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, &ExportMapDialog::optionsChanged);
        return box;
    };
    ringsBox = check(QStringLiteral("Distance rings"), true);
    spokesBox = check(QStringLiteral("Bearing spokes"), true);
    gridBox = check(QStringLiteral("Maidenhead grid"), false);
    landscapeBox = check(QStringLiteral("Landscape"), false);
    labelsBox = check(QStringLiteral("Prefixes"), true);
    namesBox = check(QStringLiteral("Country names"), false);
    legendBox = check(QStringLiteral("Legend"), true);
    greylineBox = check(QStringLiteral("Greyline (now)"), false);
    dxBox = check(base.dx ? QStringLiteral("Path to %1").arg(base.dx->call)
                          : QStringLiteral("Path to the DX (none selected)"),
                  bool(base.dx));
    dxBox->setEnabled(bool(base.dx));
    titleEdit = new QLineEdit(this);
    titleEdit->setText(base.title);
    connect(titleEdit, &QLineEdit::editingFinished, this, &ExportMapDialog::optionsChanged);

    preview = new QLabel(this);
    preview->setFixedSize(kPreviewSize, kPreviewSize);
    preview->setAlignment(Qt::AlignCenter);

    form = new QFormLayout;
    form->addRow(QStringLiteral("Format"), formatBox);
    form->addRow(QStringLiteral("Size"), sizeBox);
    form->addRow(QStringLiteral("Page"), pageBox);
    form->addRow(landscapeBox);
    form->addRow(QStringLiteral("Colours"), paletteBox);
    form->addRow(QStringLiteral("Title"), titleEdit);
    for (QCheckBox *box :
         {ringsBox, spokesBox, gridBox, labelsBox, namesBox, legendBox, greylineBox, dxBox})
        form->addRow(box);

    auto *buttons = new QDialogButtonBox(this);
    exportButton = buttons->addButton(QStringLiteral("Export…"), QDialogButtonBox::AcceptRole);
    closeButton = buttons->addButton(QDialogButtonBox::Close);
    connect(exportButton, &QPushButton::clicked, this, &ExportMapDialog::exportClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(preview);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    connect(formatBox, &QComboBox::currentIndexChanged, this, &ExportMapDialog::optionsChanged);
    setFrench(false);
    optionsChanged();
}

void ExportMapDialog::setFrench(bool french)
{
    m_french = french;
    const auto pick = [french](const char *en, const char *fr) {
        return QString::fromUtf8(french ? fr : en);
    };
    setWindowTitle(pick("Export map", "Exporter la carte"));
    const QStringList formats{pick("PNG picture", "Image PNG"), pick("PDF page", "Page PDF"),
                              pick("SVG page", "Page SVG")};
    for (int i = 0; i < formats.size(); ++i)
        formatBox->setItemText(i, formats[i]);
    const QStringList palettes{pick("Colour", "Couleurs"),
                               pick("Grey (laser printers)", "Gris (imprimantes laser)"),
                               pick("Ink saving", "Économie d'encre")};
    for (int i = 0; i < palettes.size(); ++i)
        paletteBox->setItemText(i, palettes[i]);
    const auto label = [this](QWidget *field, const QString &text) {
        if (auto *l = qobject_cast<QLabel *>(form->labelForField(field)))
            l->setText(text);
    };
    label(formatBox, pick("Format", "Format"));
    label(sizeBox, pick("Size", "Taille"));
    label(pageBox, pick("Page", "Page"));
    label(paletteBox, pick("Colours", "Couleurs"));
    label(titleEdit, pick("Title", "Titre"));
    ringsBox->setText(pick("Distance rings", "Cercles de distance"));
    spokesBox->setText(pick("Bearing spokes", "Rayons d'azimut"));
    gridBox->setText(pick("Maidenhead grid", "Grille Maidenhead"));
    landscapeBox->setText(pick("Landscape", "Paysage"));
    labelsBox->setText(pick("Prefixes", "Préfixes"));
    namesBox->setText(pick("Country names", "Noms des pays"));
    legendBox->setText(pick("Legend", "Légende"));
    greylineBox->setText(pick("Greyline (now)", "Ligne grise (maintenant)"));
    dxBox->setText(
        m_base.dx ? pick("Path to %1", "Trajet vers %1").arg(m_base.dx->call)
                  : pick("Path to the DX (none selected)", "Trajet vers le DX (aucun choisi)"));
    exportButton->setText(pick("Export…", "Exporter…"));
    closeButton->setText(pick("Close", "Fermer"));
}

ExportRequest ExportMapDialog::request() const
{
    ExportRequest r;
    r.map = m_base;
    r.map.rings = ringsBox->isChecked();
    r.map.spokes = spokesBox->isChecked();
    r.map.grid = gridBox->isChecked();
    r.map.labels = labelsBox->isChecked();
    r.map.names = namesBox->isChecked();
    r.map.palette = MapPalette(paletteBox->currentIndex());
    r.map.legend = legendBox->isChecked();
    r.map.greyline.reset();
    if (greylineBox->isChecked())
        r.map.greyline = QDateTime::currentDateTimeUtc();
    if (!dxBox->isChecked())
        r.map.dx.reset();
    r.map.title = titleEdit->text();
    r.format = ExportFormat(formatBox->currentIndex());
    r.size = sizeBox->value();
    r.page = PageFormat(pageBox->currentData().toInt());
    r.landscape = landscapeBox->isChecked();
    return r;
}

QImage ExportMapDialog::previewImage() const
{
    return renderExportPreview(request(), builtInVectorWorld(), m_catalogue, kPreviewSize);
}

void ExportMapDialog::optionsChanged()
{
    const bool png = formatBox->currentIndex() == 0;
    sizeBox->setEnabled(png);
    pageBox->setEnabled(!png);
    landscapeBox->setEnabled(!png);
    preview->setPixmap(QPixmap::fromImage(previewImage()));
}

bool ExportMapDialog::exportTo(const QString &fileName, QString &error)
{
    const VectorWorld &world = builtInVectorWorld();
    if (!world.ok()) {
        error = world.error;
        return false;
    }
    return exportVectorMap(request(), world, m_catalogue, fileName, error);
}

void ExportMapDialog::exportClicked()
{
    static const char *const filters[] = {"PNG picture (*.png)", "PDF page (*.pdf)",
                                          "SVG page (*.svg)"};
    static const char *const filtersFr[] = {"Image PNG (*.png)", "Page PDF (*.pdf)",
                                            "Page SVG (*.svg)"};
    static const char *const endings[] = {".png", ".pdf", ".svg"};
    const int format = formatBox->currentIndex();
    const QString suggested = (m_base.locator.isEmpty() ? QStringLiteral("map") : m_base.locator) +
                              QLatin1String(endings[format]);
    QString fileName = QFileDialog::getSaveFileName(
        this, windowTitle(), suggested,
        QString::fromUtf8(m_french ? filtersFr[format] : filters[format]));
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(QLatin1String(endings[format]), Qt::CaseInsensitive))
        fileName += QLatin1String(endings[format]);
    QString error;
    if (exportTo(fileName, error))
        accept();
    else
        QMessageBox::warning(this, windowTitle(),
                             (m_french ? QStringLiteral("Impossible d'écrire %1 : %2")
                                       : QStringLiteral("Cannot write %1: %2"))
                                 .arg(fileName, error));
}

} // namespace kartovia
