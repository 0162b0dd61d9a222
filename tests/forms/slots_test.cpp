// The slots the program keeps in controls, read and written through one function each: the
// popped-out slot, the element list's tab and the background-title job's tab.
#include "forms/form1.h"
#include "forms/jobs.h"
#include "forms/slots.h"
#include "platform/rt/error.h"
#include "support/error_of.h"
#include "support/program/program_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class KeptSlots : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        make();
    }
};

// What each control holds, as the helpers read it: a whole number as it is, the popped-out slot as
// its whole-number part (the program writes whole numbers; a part after the point names no other
// slot), anything that is no number as type mismatch.
TEST_F(KeptSlots, EachIsReadFromItsControlAsANumber) {
    struct Kept {
        const char* name;
        std::function<void(const QString&)> hold;  // puts text into the control
        std::function<int()> read;
        std::function<void(int)> write;
        std::function<QString()> held;
    };
    Form1& f = f1();
    const Kept kept[] = {
        {"popped-out slot", [&](const QString& t) { f.Command7.setTag(t); }, [&] { return forms::poppedOutSlot(f); },
         [&](int k) { forms::setPoppedOutSlot(f, k); }, [&] { return f.Command7.tag(); }},
        {"element list", [&](const QString& t) { f.Command11.setToolTipText(t); }, [&] { return forms::elementListSlot(f); },
         [&](int k) { forms::setElementListSlot(f, k); }, [&] { return f.Command11.toolTipText(); }},
        {"background title", [&](const QString& t) { forms::jobTimer(f, forms::Job::BackgroundTitle).setTag(t); },
         [&] { return forms::backgroundTitleSlot(f); }, [&](int k) { forms::setBackgroundTitleSlot(f, k); },
         [&] { return forms::jobTimer(f, forms::Job::BackgroundTitle).tag(); }},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        for (int slot : {0, 2, 10}) {
            k.write(slot);
            EXPECT_EQ(k.held(), QString::number(slot));
            EXPECT_EQ(k.read(), slot);
        }
        k.hold(QStringLiteral("x"));
        EXPECT_EQ(errorOf([&] { k.read(); }), rt::TypeMismatch);
        k.hold(QString());
        EXPECT_EQ(errorOf([&] { k.read(); }), rt::TypeMismatch);
    }
    f.Command7.setTag(QStringLiteral("3.5"));
    EXPECT_EQ(forms::poppedOutSlot(f), 3);
}

}  // namespace
