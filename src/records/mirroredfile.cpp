/*
 * Copies a list box's lines in order and writes them as a whole file.
 */
#include "records/mirroredfile.h"

#include "forms/settingkeys.h"
#include "platform/sys/programfolder.h"
#include "platform/sys/textfile.h"
#include "platform/ui/listbox.h"

namespace records {

QStringList linesOf(const ui::ListBox& list) {
    QStringList lines;
    const int n = list.listCount();
    lines.reserve(n);
    for (int i = 0; i < n; ++i) lines << list.list(i);
    return lines;
}

void rewriteFromList(const ui::ListBox& list, const QString& file) {
    // The folder is made first so that a missing text folder does not stop the write.
    sys::makeFolder(forms::txtFolder());
    sys::writeLines(file, linesOf(list));
}

}  // namespace records
