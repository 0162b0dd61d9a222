#pragma once
#include "platform/ui/control.h"

namespace ui {

// A shape: a rectangle drawn as a one-pixel border in the border colour, transparent inside. It takes
// no mouse input.
class Shape : public Control {
public:
    explicit Shape(QWidget* parent);
    ~Shape() override;

    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color colour);

    void copyStateFrom(const Control& other) override;

private:
    friend class ShapeWidget;
    Color borderColor_ = kWindowText;
};

}  // namespace ui
