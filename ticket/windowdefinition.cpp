/*
 * Turns window definitions written as JSON into WindowDefinition values and applies a ticket's
 * per-control changes to them. Reading is lenient: a missing or mistyped key gives the struct's
 * default or an empty value, except an unknown control kind, which throws. applyControlChanges
 * throws for a control the window lacks and otherwise edits only the keys the changes carry.
 */
#include "windowdefinition.h"

#include <QJsonArray>

#include <stdexcept>

namespace ticket {

namespace {

ControlKind kindFromName(const QString &kind)
{
    // An exact, case-sensitive match over five names, so "Label" or an empty kind throws.
    static const QList<std::pair<QString, ControlKind>> kinds = {{"frame", ControlKind::Frame},
                                                                 {"label", ControlKind::Label},
                                                                 {"button", ControlKind::Button},
                                                                 {"combo", ControlKind::Combo},
                                                                 {"picture", ControlKind::Picture}};
    for (const auto &[name, value] : kinds) {
        if (name == kind)
            return value;
    }
    throw std::runtime_error("unknown control kind: " + kind.toStdString());
}

BorderKind borderFromName(const QString &border)
{
    // Any other text, a missing or empty border included, gives Sizable.
    if (border == "none")
        return BorderKind::None;
    if (border == "fixed")
        return BorderKind::Fixed;
    return BorderKind::Sizable;
}

ControlDefinition controlFromJson(const QJsonObject &json)
{
    ControlDefinition control;
    control.name = json["name"].toString();
    control.kind = kindFromName(json["kind"].toString());
    control.parent = json["parent"].toString();
    control.text = json["text"].toString();
    control.geometry = rectFromJson(json["geometry"]);
    // font and tab are set only when their keys are present; otherwise the optionals stay empty.
    if (json.contains("font"))
        control.font = fontFromJson(json["font"].toObject());
    // enabled and visible default to true when missing; the other flags default to false.
    control.enabled = json["enabled"].toBool(true);
    control.visible = json["visible"].toBool(true);
    if (json.contains("tab"))
        control.tabIndex = json["tab"].toInt();
    control.border = json["border"].toBool();
    control.centred = json["centred"].toBool();
    control.autoSize = json["autosize"].toBool();
    control.dragOutline = json["dragOutline"].toBool();
    control.picture = json["picture"].toString();
    return control;
}

} // namespace

const ControlDefinition *WindowDefinition::control(const QString &name) const
{
    const int index = indexOf(name);
    // The pointer points into controls, so appending to or removing from the list can leave it
    // dangling.
    return index < 0 ? nullptr : &controls[index];
}

ControlDefinition *WindowDefinition::control(const QString &name)
{
    const int index = indexOf(name);
    return index < 0 ? nullptr : &controls[index];
}

int WindowDefinition::indexOf(const QString &name) const
{
    // The first control of that name wins; any later one with the same name cannot be reached by
    // name.
    for (int i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name)
            return i;
    }
    return -1;
}

TwipRect rectFromJson(const QJsonValue &json)
{
    const QJsonArray values = json.toArray();
    // Anything but a four-element array, a missing value included, gives a zero rect; elements
    // that are not numbers read as 0.
    if (values.size() != 4)
        return {};
    return {values[0].toInt(), values[1].toInt(), values[2].toInt(), values[3].toInt()};
}

FontDefinition fontFromJson(const QJsonObject &json)
{
    FontDefinition font;
    font.family = json["family"].toString();
    // A missing points gives 8.0, the same as FontDefinition's default.
    font.points = json["points"].toDouble(8.0);
    font.bold = json["bold"].toBool();
    font.italic = json["italic"].toBool();
    font.underline = json["underline"].toBool();
    return font;
}

WindowDefinition windowFromJson(const QJsonObject &json)
{
    WindowDefinition window;
    window.name = json["name"].toString();
    window.caption = json["caption"].toString();
    // A missing client array reads as 0 by 0, since QJsonArray::at out of range gives an undefined
    // value whose toInt is 0.
    const QJsonArray client = json["client"].toArray();
    window.clientWidth = client.at(0).toInt();
    window.clientHeight = client.at(1).toInt();
    window.border = borderFromName(json["border"].toString());
    window.maximized = json["maximized"].toBool();
    // A missing taskbar key keeps the window in the task bar.
    window.inTaskBar = json["taskbar"].toBool(true);
    window.background = json["background"].toString();
    for (const QJsonValue &control : json["controls"].toArray())
        window.controls.append(controlFromJson(control.toObject()));
    return window;
}

void applyControlChanges(WindowDefinition &window, const QString &name, const QJsonObject &changes)
{
    ControlDefinition *control = window.control(name);
    // Throws rather than quietly skip a change naming a control the window lacks.
    if (!control)
        throw std::runtime_error("no control " + name.toStdString() + " in " + window.name.toStdString());
    // Keys absent from changes leave the control as it was; a geometry that is not four numbers
    // sets a zero rect.
    if (changes.contains("geometry"))
        control->geometry = rectFromJson(changes["geometry"]);
    if (changes.contains("text"))
        control->text = changes["text"].toString();
    if (changes.contains("font"))
        control->font = fontFromJson(changes["font"].toObject());
    if (changes.contains("visible"))
        control->visible = changes["visible"].toBool();
    if (changes.contains("enabled"))
        control->enabled = changes["enabled"].toBool();
    // The rename goes last and also moves the children: renaming Frame2 to Frame9 sets Frame9 as
    // the parent of every control whose parent was Frame2. The control itself is renamed after the
    // loop, through the pointer it was found by.
    if (changes.contains("name")) {
        const QString renamed = changes["name"].toString();
        for (ControlDefinition &child : window.controls) {
            if (child.parent == name)
                child.parent = renamed;
        }
        control->name = renamed;
    }
}

} // namespace ticket
