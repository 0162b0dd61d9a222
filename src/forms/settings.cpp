/*
 * Routes every settings read and write to its txt file, with readNumber and the named switches
 * built on read.
 */
#include "forms/settings.h"

#include "forms/form1.h"
#include "forms/windowowner.h"
#include "platform/rt/convert.h"
#include "platform/sys/inifile.h"

namespace forms {

QString read(Txt file, const QString& name) {
    const QString path = txtPath(file);
    WindowOwner* owner = WindowOwner::current();
    // No current owner, or one whose main window is not yet made, falls through to the direct
    // store read.
    if (Form1* f = owner ? owner->existingForm1() : nullptr) return f->OS(path, kSection, name);
    return sys::getProfileString(path, kSection, name);
}

double readNumber(const Key& key, double whenNoNumber) {
    const QString value = read(key);
    return rt::isNumeric(value) ? rt::toDouble(value) : whenNoNumber;
}

void write(Txt file, const QString& name, const QString& value) {
    sys::writeProfileString(txtPath(file), kSection, name, value);
}

bool hintBarOn() { return readNumber(appkey::连接提示, 1) == 1; }

bool typedAddressesOpenInNewTab() { return readNumber(appkey::标签打开, 1) == 1; }

bool addressCentred() { return readNumber(appkey::左边中间, 1) == 1; }

bool stripTakesFixedWidth() { return readNumber(appkey::固定宽度, 1) == 1; }

bool tabWidthsFollowTheWindow() { return readNumber(appkey::固定宽度, 0) == 0; }

}  // namespace forms
