/*
 * Draws a control as a one-pixel rectangle outline in its border colour, hollow inside, through a
 * private widget that lets mouse events pass through. The Shape and its widget point at each
 * other: the widget reads the colour at each paint, and the Shape's destructor clears that pointer
 * so the widget then paints nothing.
 */
#include "platform/ui/shape.h"

#include "platform/ui/twips.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace ui {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    Shape* shape = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!shape) return;
        QPainter p(this);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(toQColor(shape->borderColor_), 1));
        // The right and bottom edges are pulled in by one pixel so the outline lies inside the
        // widget: a 10×10 widget gets a rectangle from (0,0) to (9,9).
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

Shape::Shape(QWidget* parent) : Control(new ShapeWidget(parent)) {
    static_cast<ShapeWidget*>(widget())->shape = this;
    opaque_ = false;
    makeLightweight();
}

Shape::~Shape() {
    if (widget()) static_cast<ShapeWidget*>(widget())->shape = nullptr;
}

void Shape::setBorderColor(Color colour) {
    borderColor_ = colour;
    widget()->update();
}

void Shape::copyStateFrom(const Control& other) {
    Control::copyStateFrom(other);
    if (auto* o = dynamic_cast<const Shape*>(&other)) {
        borderColor_ = o->borderColor_;
        widget()->update();
    }
}

}  // namespace ui
