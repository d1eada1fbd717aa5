#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace ticket {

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
    bool dragOutline = false; // labels: the student may drag an outline of it
    QString picture;          // pictures: file name in the pictures folder
};

// Later controls lie in front of earlier ones within one container.
struct WindowDefinition {
    QString name;
    QString caption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    BorderKind border = BorderKind::Sizable;
    bool maximized = false;
    bool inTaskBar = true;
    QString background; // picture drawn at the client area's top-left corner
    QList<ControlDefinition> controls;

    const ControlDefinition *control(const QString &name) const;
    ControlDefinition *control(const QString &name);
    int indexOf(const QString &name) const;
};

WindowDefinition windowFromJson(const QJsonObject &json);
FontDefinition fontFromJson(const QJsonObject &json);
TwipRect rectFromJson(const QJsonValue &json);
// Applies one control's changes ("geometry", "text", "font", "visible", "enabled", "name").
void applyControlChanges(WindowDefinition &window, const QString &control, const QJsonObject &changes);

} // namespace ticket
