#pragma once
// A record file mirrored line by line in a hidden list of its window (the favorites list, the download
// list): the list holds the file's lines, and after a change the file is rewritten whole from it.
#include <QString>
#include <QStringList>

namespace ui {
class ListBox;
}

namespace records {

// The lines the list holds, in order.
QStringList linesOf(const ui::ListBox& list);
// Writes the list's lines as the whole file `file` (the text folder made first when missing); raises
// when the file cannot be written, which leaves it as it was.
void rewriteFromList(const ui::ListBox& list, const QString& file);

}  // namespace records
