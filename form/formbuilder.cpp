#include "formbuilder.h"

#include "centreonscreen.h"
#include "dropdownlist.h"
#include "outlinedraglabel.h"
#include "picturebox.h"
#include "programcontrol.h"
#include "wordwraplabel.h"
#include "wrappingbutton.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace form {

namespace {

QRect pixelRect(const TwipRect &rect)
{
    return {twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
            twipsToPixels(rect.height)};
}

// Every attribute is set explicitly, so that a frame's caption font does not pass on to its controls.
QFont fontOf(const ControlDefinition &control)
{
    const QFont standard = QApplication::font();
    const FontDefinition definition =
        control.font.value_or(FontDefinition{standard.family(), standard.pointSizeF()});
    QFont font;
    // The font that serves the definition's, named at once: asking for the definition's own first costs a
    // fruitless search of the desktop's fonts at every start.
    font.setFamily(QFont::substitute(definition.family));
    font.setPointSizeF(definition.points);
    font.setBold(definition.bold);
    font.setItalic(definition.italic);
    font.setUnderline(definition.underline);
    // Only the system font is served a little narrower; the others' substitutes have their metrics.
    const bool system = QFont::substitute(definition.family) == QFont::substitute(SystemFontFamily);
    font.setStretch(system ? SystemFontStretch : int(QFont::Unstretched));
    return font;
}

QLabel *makeLabel(const ControlDefinition &control, QWidget *parent)
{
    QLabel *label = control.dragOutline ? new OutlineDragLabel(parent) : new WordWrapLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(!control.autoSize);
    label->setAlignment((control.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setAutoFillBackground(!control.transparent);
    if (control.border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    return label;
}

QWidget *makeControl(const WindowDefinition &window, const ControlDefinition &control, QWidget *parent)
{
    switch (control.kind) {
    case ControlKind::Frame: {
        // Frames are opaque: what lies behind one within its container is hidden.
        auto *frame = new QGroupBox(parent);
        frame->setAutoFillBackground(true);
        return frame;
    }
    case ControlKind::Label:
        return makeLabel(control, parent);
    case ControlKind::Button: {
        auto *button = new WrappingButton(QString(), parent);
        // A focused button is pressed by Enter as well as by the space bar.
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::Combo:
        return new DropDownList(control.text, parent);
    case ControlKind::Picture:
        return new PictureBox(window.picturePath(control.picture), parent);
    }
    return nullptr;
}

// Texts are set after the font: a text set before would be laid out once more in the inherited font.
void setText(QWidget *widget, const ControlDefinition &control)
{
    if (auto *frame = qobject_cast<QGroupBox *>(widget))
        frame->setTitle(control.text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(control.text);
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        button->setText(control.text);
}

void configureWindow(QWidget &window, const WindowDefinition &definition)
{
    window.setObjectName(definition.name);
    window.setWindowTitle(definition.caption);
    const QSize client(twipsToPixels(definition.clientWidth), twipsToPixels(definition.clientHeight));
    window.resize(client);
    Qt::WindowFlags flags = definition.inTaskBar ? Qt::Window : Qt::Tool;
    if (definition.border == BorderKind::None)
        flags |= Qt::FramelessWindowHint;
    else if (!definition.minMaxButtons)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
    // A maximized window fills the screen whatever its border; otherwise only a sizable one can be resized.
    if (definition.border != BorderKind::Sizable && !definition.maximized)
        window.setFixedSize(client);
    if (!definition.background.isEmpty()) {
        auto *background = new PictureBox(definition.picturePath(definition.background), &window);
        background->move(0, 0);
    }
}

} // namespace

BuiltForm buildForm(QWidget &window, const WindowDefinition &definition)
{
    configureWindow(window, definition);
    BuiltForm built;
    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlDefinition &control : definition.controls) {
        QWidget *container = built.controls.value(control.parent, &window);
        QWidget *widget = makeControl(definition, control, container);
        widget->setObjectName(control.name);
        widget->setFont(fontOf(control));
        setText(widget, control);
        widget->setGeometry(pixelRect(control.geometry));
        // A label without a text keeps its designed size until it is given one.
        if (control.autoSize && !control.text.isEmpty())
            widget->adjustSize();
        widget->setEnabled(control.enabled);
        widget->setVisible(control.visible);
        // Frames and labels hold tab positions in the definitions but take no focus; chained in, a frame
        // would carry its contained controls along with it.
        const bool takesFocus = control.kind == ControlKind::Button || control.kind == ControlKind::Combo;
        if (control.tabIndex && takesFocus)
            tabOrder.emplace_back(*control.tabIndex, widget);
        else
            widget->setFocusPolicy(Qt::NoFocus);
        built.controls.insert(control.name, widget);
        if (control.isDefault)
            built.defaultButton = qobject_cast<QPushButton *>(widget);
        if (control.isCancel)
            built.cancelButton = qobject_cast<QPushButton *>(widget);
    }
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[index, widget] : tabOrder) {
        if (!built.tabOrder.isEmpty())
            QWidget::setTabOrder(built.tabOrder.last(), widget);
        built.tabOrder.append(widget);
    }
    return built;
}

} // namespace form
