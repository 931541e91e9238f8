// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spots settings: the DX cluster (host, port, the call given at login), WSJT-X's UDP port
// and multicast group, and how long spots stay on the map. OK is refused, with the reason
// beside the buttons, while a value cannot work (a cluster without a call, a group that is not a
// multicast address).

#include "map/core/kartovia_settings.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace kartovia
{

class SpotsDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit SpotsDialog(QWidget *parent = nullptr);

    // The texts in the language in force (kv::ProgramTranslator).
    void applyLanguage();
    void setValues(const SpotsSettings &values);
    // The values as entered (meaningful when accepted).
    SpotsSettings values() const;
    // Why the entered values cannot be used; empty when they can.
    QString problem() const;

    QLineEdit *clusterHostEdit = nullptr;
    QSpinBox *clusterPortSpin = nullptr;
    QLineEdit *clusterCallEdit = nullptr;
    QSpinBox *wsjtxPortSpin = nullptr;
    QLineEdit *wsjtxGroupEdit = nullptr;
    QSpinBox *spotAgeSpin = nullptr;
    QLabel *problemLabel = nullptr;
    QDialogButtonBox *buttons = nullptr;

    void accept() override;

  private:
    QLabel *m_labels[6] = {};
    SpotsSettings m_given; // the keys without a field here (WSJTX_ID, ...) come back as given
    QLabel *m_clusterTitle = nullptr;
    QLabel *m_wsjtxTitle = nullptr;
};

} // namespace kartovia
