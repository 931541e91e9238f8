// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A captioned group of exclusive radio items with one "item index" (-1 for none). The setup
// window shows the model's choice with setItemIndex (silent, and able to clear the choice) and
// hears the user's clicks through itemClicked.

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox
{
    Q_OBJECT
  public:
    // name: the objectName of the group; its items are named name0, name1, ...
    // columns: items are laid out in that many columns, filled row by row.
    RadioGroup(const QString &name, const QString &caption, const QStringList &items,
               int columns = 1, QWidget *parent = nullptr);

    int itemIndex() const;
    // Shows item `index` chosen (-1: none). Emits nothing.
    void setItemIndex(int index);
    QRadioButton *item(int index) const { return m_items.value(index); }
    int count() const { return int(m_items.size()); }
    void setItemText(int index, const QString &text);

  signals:
    // The user clicked item `index`.
    void itemClicked(int index);

  private:
    QButtonGroup *m_buttons = nullptr;
    QList<QRadioButton *> m_items;
};
