// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > "Export map…" of the azimuth window: the printable map of the current centre as a PNG
// of any size, or a PDF or SVG page, with the overlays chosen here and a preview. The file is
// written beside its target and renamed over it.

#include "map/vector/map_export.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kartovia
{

class ExportMapDialog : public QDialog
{
    Q_OBJECT
  public:
    // `base` holds the centre, the locator and the unit; `dx` the selected DX, if any.
    ExportMapDialog(const VectorMapOptions &base, const QStringList &catalogue,
                    QWidget *parent = nullptr);

    // The dialog's texts in the language in force (kv::ProgramTranslator).
    void applyLanguage();

    // What the controls ask for now.
    ExportRequest request() const;
    // Writes the map to `fileName`; false with `error` set when it fails.
    bool exportTo(const QString &fileName, QString &error);
    // The preview picture shown in the dialog: the file's page or picture, made smaller.
    QImage previewImage() const;

    QComboBox *formatBox = nullptr; // PNG, PDF, SVG
    QSpinBox *sizeBox = nullptr;    // PNG side, pixels
    QComboBox *pageBox = nullptr;   // A4, A3, A2, A1, A0, Letter, Legal, Tabloid
    QCheckBox *landscapeBox = nullptr;
    QComboBox *paletteBox = nullptr; // colour, grey, ink
    QSpinBox *radiusBox = nullptr;   // km from the centre to the rim (20000: the whole world)
    QCheckBox *ringsBox = nullptr;
    QCheckBox *spokesBox = nullptr;
    QCheckBox *gridBox = nullptr;
    QCheckBox *labelsBox = nullptr;
    QCheckBox *namesBox = nullptr;
    QCheckBox *legendBox = nullptr;
    QCheckBox *greylineBox = nullptr;
    QCheckBox *dxBox = nullptr;
    QLineEdit *titleEdit = nullptr;
    QLabel *preview = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *closeButton = nullptr;
    QFormLayout *form = nullptr;

  private:
    void optionsChanged();
    void exportClicked();

    VectorMapOptions m_base;
    QStringList m_catalogue;
};

} // namespace kartovia
