#pragma once
// What every box of the program shows, for the tests that look at one: its whole title and the
// program's icon.
#include "platform/ui/form.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A plain picture as the program's icon while it lives (the default icon of every box); the icon is
// taken away again when it goes.
class TestProgramIcon {
public:
    TestProgramIcon() : icon_(32, 32) {
        icon_.fill(Qt::magenta);
        ui::setDefaultIcon(icon_);
    }
    ~TestProgramIcon() { ui::setDefaultIcon(QPixmap()); }
    TestProgramIcon(const TestProgramIcon&) = delete;
    TestProgramIcon& operator=(const TestProgramIcon&) = delete;

    // Whether the window carries it.
    bool carriedBy(const QWidget* window) const {
        return window->windowIcon().pixmap(32).toImage() == icon_.toImage();
    }

private:
    QPixmap icon_;
};

// The least width at which a title bar shows the whole title: the title in the bold application
// font title bars commonly use, beside the bar's icon and buttons.
inline int wholeTitleWidth(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    return fm.horizontalAdvance(title) + 4 * fm.height();
}
