#include "platform/ui/listbox.h"

#include "platform/rt/error.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

namespace ui {

ListBox::ListBox(QWidget* parent) : Control(new QListWidget(parent)) {
    list_ = static_cast<QListWidget*>(widget());
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A line chosen by a click or a key; the current row that the focus sets without choosing it
    // raises nothing.
    QObject::connect(list_, &QListWidget::itemSelectionChanged, context(), [this] {
        if (fromCode_ || listIndex() < 0) return;
        clickedThisPress_ = QApplication::mouseButtons() != Qt::NoButton;
        dispatch(onClick);
    });
    QObject::connect(list_, &QListWidget::itemClicked, context(), [this] {
        // A click on the item already selected is a click too.
        if (!clickedThisPress_) dispatch(onClick);
        clickedThisPress_ = false;
    });
    // Mouse events come to the viewport.
    watchAlso(list_->viewport());
    bridgeMouse(false, false);
}

int ListBox::listCount() const { return list_->count(); }
// The selected line, not Qt's current row: a list given the keyboard focus makes its first line
// current without selecting it.
int ListBox::listIndex() const {
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    return chosen.isEmpty() ? -1 : list_->row(chosen.first());
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= list_->count()) rt::raise(rt::InvalidPropertyArrayIndex);
    if (index == listIndex()) return;
    fromCode_ = true;
    if (index < 0) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
    } else {
        list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    fromCode_ = false;
    if (index >= 0) dispatch(onClick);
}

void ListBox::addItem(const QString& text, int index) {
    if (index > list_->count() || index < -1) rt::raise(rt::InvalidProcedureCall);
    fromCode_ = true;
    if (index < 0)
        list_->addItem(text);
    else
        list_->insertItem(index, text);
    fromCode_ = false;
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= list_->count()) rt::raise(rt::InvalidProcedureCall);
    fromCode_ = true;
    delete list_->takeItem(index);
    fromCode_ = false;
}

void ListBox::clear() {
    fromCode_ = true;
    list_->clear();
    fromCode_ = false;
}

QString ListBox::list(int index) const {
    QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr;
    return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
    QListWidgetItem* item = index >= 0 ? list_->item(index) : nullptr;
    if (!item) rt::raise(rt::InvalidPropertyArrayIndex);
    item->setText(text);
}

void ListBox::copyStateFrom(const Control& other) { Control::copyStateFrom(other); }

}  // namespace ui
