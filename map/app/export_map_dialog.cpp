// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/export_map_dialog.h"

#include "common/program_translator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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

#include <cmath>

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
    // The distance at the rim: 20 000 km is the whole world out to the antipode.
    radiusBox = new QSpinBox(this);
    radiusBox->setRange(500, 20000);
    radiusBox->setSingleStep(500);
    radiusBox->setValue(base.radiusKm > 0 ? int(std::lround(base.radiusKm)) : 20000);
    radiusBox->setSuffix(QStringLiteral(" km"));
    connect(radiusBox, &QSpinBox::valueChanged, this, &ExportMapDialog::optionsChanged);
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
    form->addRow(QStringLiteral("Radius"), radiusBox);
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
    {
        const kv::ScopedLanguage english(kv::Language::English); // until the window says
        applyLanguage();
    }
    optionsChanged();
}

void ExportMapDialog::applyLanguage()
{
    setWindowTitle(QCoreApplication::translate("kartovia::ExportMapDialog", "Export map"));
    const QStringList formats{
        QCoreApplication::translate("kartovia::ExportMapDialog", "PNG picture"),
        QCoreApplication::translate("kartovia::ExportMapDialog", "PDF page"),
        QCoreApplication::translate("kartovia::ExportMapDialog", "SVG page")};
    for (int i = 0; i < formats.size(); ++i)
        formatBox->setItemText(i, formats[i]);
    const QStringList palettes{
        QCoreApplication::translate("kartovia::ExportMapDialog", "Colour"),
        QCoreApplication::translate("kartovia::ExportMapDialog", "Grey (laser printers)"),
        QCoreApplication::translate("kartovia::ExportMapDialog", "Ink saving")};
    for (int i = 0; i < palettes.size(); ++i)
        paletteBox->setItemText(i, palettes[i]);
    const auto label = [this](QWidget *field, const QString &text) {
        if (auto *l = qobject_cast<QLabel *>(form->labelForField(field)))
            l->setText(text);
    };
    label(formatBox, QStringLiteral("Format"));
    label(sizeBox, QCoreApplication::translate("kartovia::ExportMapDialog", "Size"));
    label(pageBox, QStringLiteral("Page"));
    label(paletteBox, QCoreApplication::translate("kartovia::ExportMapDialog", "Colours"));
    label(titleEdit, QCoreApplication::translate("kartovia::ExportMapDialog", "Title"));
    label(radiusBox, QCoreApplication::translate("kartovia::ExportMapDialog", "Radius"));
    radiusBox->setToolTip(QCoreApplication::translate(
        "kartovia::ExportMapDialog",
        "Distance from the centre to the rim; 20000 km is the whole world"));
    ringsBox->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Distance rings"));
    spokesBox->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Bearing spokes"));
    gridBox->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Maidenhead grid"));
    landscapeBox->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Landscape"));
    labelsBox->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Prefixes"));
    namesBox->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Country names"));
    legendBox->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Legend"));
    greylineBox->setText(
        QCoreApplication::translate("kartovia::ExportMapDialog", "Greyline (now)"));
    dxBox->setText(m_base.dx
                       ? QCoreApplication::translate("kartovia::ExportMapDialog", "Path to %1")
                             .arg(m_base.dx->call)
                       : QCoreApplication::translate("kartovia::ExportMapDialog",
                                                     "Path to the DX (none selected)"));
    exportButton->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Export…"));
    closeButton->setText(QCoreApplication::translate("kartovia::ExportMapDialog", "Close"));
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
    r.map.radiusKm = radiusBox->value() >= 20000 ? 0 : radiusBox->value();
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
    static const char *const filters[] = {
        QT_TRANSLATE_NOOP("kartovia::ExportMapDialog", "PNG picture (*.png)"),
        QT_TRANSLATE_NOOP("kartovia::ExportMapDialog", "PDF page (*.pdf)"),
        QT_TRANSLATE_NOOP("kartovia::ExportMapDialog", "SVG page (*.svg)")};
    static const char *const endings[] = {".png", ".pdf", ".svg"};
    const int format = formatBox->currentIndex();
    const QString suggested = (m_base.locator.isEmpty() ? QStringLiteral("map") : m_base.locator) +
                              QLatin1String(endings[format]);
    QString fileName = QFileDialog::getSaveFileName(
        this, windowTitle(), suggested,
        QCoreApplication::translate("kartovia::ExportMapDialog", filters[format]));
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(QLatin1String(endings[format]), Qt::CaseInsensitive))
        fileName += QLatin1String(endings[format]);
    QString error;
    if (exportTo(fileName, error))
        accept();
    else
        QMessageBox::warning(
            this, windowTitle(),
            QCoreApplication::translate("kartovia::ExportMapDialog", "Cannot write %1: %2")
                .arg(fileName, error));
}

} // namespace kartovia
