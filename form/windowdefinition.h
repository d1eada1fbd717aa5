#pragma once

#include "jsonreading.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace form {

// A size in twips: one larger than any screen is wrong.
inline constexpr IntRange TwipSize{1, 100000};

// Places and sizes are in twips, as the window definitions give them; the builder converts them.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipRect &) const = default;
};

struct FontDefinition {
    QString family;
    double points = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class ControlKind { Frame, Label, Button, Combo, Picture };
enum class BorderKind { Sizable, Fixed, None };

struct ControlDefinition {
    QString name;
    ControlKind kind = ControlKind::Label;
    QString parent; // empty: the window's client area
    QString text;
    TwipRect geometry;
    std::optional<FontDefinition> font;
    bool enabled = true;
    bool visible = true;
    std::optional<int> tabIndex;
    bool border = false;      // labels: single-line border
    bool centred = false;     // labels: centred text
    bool autoSize = false;    // labels: size follows the text
    bool transparent = false; // labels: what lies behind shows through
    bool dragOutline = false; // labels: the student may drag an outline of it
    bool isDefault = false;   // buttons: pressed by Enter anywhere in the window
    bool isCancel = false;    // buttons: pressed by Esc anywhere in the window
    QString picture;          // pictures: drawing's file name in the pictures folder
};

// Later controls lie in front of earlier ones within one container.
struct WindowDefinition {
    QString name;
    QString caption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    BorderKind border = BorderKind::Sizable; // only a sizable window can be resized
    bool minMaxButtons = true;
    bool maximized = false;
    bool inTaskBar = true;
    QString background; // picture drawn at the client area's top-left corner
    QList<ControlDefinition> controls;
    QString pictureFolder; // the program's resource folder of rendered drawings
    QString source;        // where it is written, for the errors found once it is built
    QString key;           // of the definition in its program's windows file that it is made from

    const ControlDefinition *control(const QString &name) const;
    ControlDefinition *control(const QString &name);
    int indexOf(const QString &name) const;
    // Where the rendered bitmap of a drawing named in this definition lies.
    QString picturePath(const QString &file) const;
};

// A window named by its number: Form7.
QString formName(int number);

// Reading is strict: an unknown key, a key that does not apply to the control's kind, a value of the wrong
// type or out of its range, or an unknown kind or border is a ContentError naming the control and the key.
WindowDefinition windowFromJson(const QJsonObject &json, const QString &pictureFolder);
ControlDefinition controlFromJson(const QJsonObject &json);
// The changes of controls under key (control name -> keys of a control but its kind), checked as far as they
// can be without the window: each an object, no key unknown, every value of its type.
QJsonObject controlChangesAt(const QJsonObject &json, const QString &key);
// Applies a control's changes, any keys of its kind but the kind itself; a new "name" takes its contained
// controls along.
void applyControlChanges(WindowDefinition &window, const QString &control, const QJsonObject &changes);
// Applies each control's changes of controlChangesAt().
void applyControlChanges(WindowDefinition &window, const QJsonObject &changesByControl);
// A drawing or another control added to a window lies behind the other controls of its container: first among
// them in definition order.
void insertBehind(WindowDefinition &window, const ControlDefinition &control);

// Checks what reading alone cannot: names unique, every container an earlier frame, at most one default and
// one cancel button.
void checkWindowShape(const WindowDefinition &window);
// The window's shape, and every drawing it shows carried by the program.
void checkWindow(const WindowDefinition &window);

} // namespace form
