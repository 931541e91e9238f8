// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/dx_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace kartovia
{

namespace
{
// Passes a list's mouse and keyboard events on as userClick and mouseMoved signals, sent after the
// base class has handled the event, so that a receiver finds the current row already updated. The
// delegate overrides the height of the usual size hint.
class FixedRowDelegate : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(DxListBox::kRowHeight);
        return s;
    }
};
} // namespace

DxListBox::DxListBox(QWidget *parent) : QListWidget(parent)
{
    setItemDelegate(new FixedRowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    // Mouse events reach an item view through its viewport; tracking there brings moves with no
    // button held.
    viewport()->setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void DxListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // itemAt gives null below the last row, so a release there emits nothing.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit userClick();
}

void DxListBox::keyPressEvent(QKeyEvent *event)
{
    // A key that leaves the row unchanged, such as Down on the last one, emits nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit userClick();
}

void DxListBox::mouseMoveEvent(QMouseEvent *event)
{
    QListWidget::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    emit mouseMoved(pos.x(), pos.y());
}

} // namespace kartovia
