// The settings window as made, in the font the program draws it with: every text the program ships
// shows whole in its field, and no label touches another control of its page.
#include "settings_fixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

// Whether the line edit shows its whole text: with the cursor at its end the text has not scrolled,
// so the cursor stands as far from where it stood at the start as the text is wide in the edit's font.
QRect cursorRect(QLineEdit* edit) { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

bool showsWhole(QLineEdit* edit) {
    const QString text = edit->text();
    edit->setCursorPosition(0);
    edit->grab();  // the edit places its text when it paints
    const int start = cursorRect(edit).center().x();
    edit->setCursorPosition(text.size());
    edit->grab();
    const int end = cursorRect(edit).center().x();
    edit->setCursorPosition(0);
    edit->grab();
    return end - start >= QFontMetrics(edit->font()).horizontalAdvance(text) - 1 && edit->contentsRect().contains(cursorRect(edit).center());
}

QString where(QWidget* w) {
    const QRect r = w->geometry();
    return QStringLiteral("%1 %2 at %3,%4 %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()))
        .arg(qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->text() : QString())
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST_F(SettingsTest, ShippedTextsShowWholeAndNoLabelTouchesAnotherControl) {
    Form5& w = open();  // the shipped settings
    QStringList cut, touching;
    for (int page = 1; page <= 8; ++page) {
        w.Command10.onClick(page);
        QWidget* panel = w.Picture1(page).container();
        for (QLineEdit* edit : panel->findChildren<QLineEdit*>()) {
            if (edit->isHidden() || edit->text().isEmpty()) continue;
            if (!showsWhole(edit)) cut << QStringLiteral("page %1: %2").arg(page).arg(where(edit));
        }
        // Each label against the other controls of its container.
        for (QLabel* label : panel->findChildren<QLabel*>()) {
            if (label->isHidden() || label->text().isEmpty()) continue;
            for (QObject* o : label->parentWidget()->children()) {
                auto* other = qobject_cast<QWidget*>(o);
                if (!other || other == label || other->isHidden() || other->isWindow()) continue;
                if (label->geometry().intersects(other->geometry()))
                    touching << QStringLiteral("page %1: %2 touches %3").arg(page).arg(where(label), where(other));
            }
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    EXPECT_TRUE(touching.isEmpty()) << touching.join('\n').toStdString();
}

}  // namespace
