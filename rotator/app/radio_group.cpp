// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/app/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

// An item's position in items becomes its button id, its place in m_items and the number in its
// object name, so the same index works in each method and in itemClicked.
RadioGroup::RadioGroup(const QString &name, const QString &caption, const QStringList &items,
                       int columns, QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setObjectName(name + QString::number(i));
        m_buttons->addButton(b, i);
        m_items.append(b);
        // Row by row: with two columns, item 3 goes to row 1, column 1. columns must not be 0.
        grid->addWidget(b, i / columns, i % columns);
    }
    // idClicked comes from clicks, not from setChecked.
    connect(m_buttons, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

int RadioGroup::itemIndex() const
{
    // checkedId gives -1 when no button is checked.
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An exclusive group cannot show "nothing chosen"; lift exclusivity for that moment.
    const QSignalBlocker block(m_buttons);
    m_buttons->setExclusive(false);
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setChecked(i == index);
    m_buttons->setExclusive(true);
}

void RadioGroup::setItemText(int index, const QString &text)
{
    // value() gives null for an index out of range, and the call then changes nothing.
    if (QRadioButton *b = m_items.value(index))
        b->setText(text);
}
